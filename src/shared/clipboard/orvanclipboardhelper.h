// Copies text to the clipboard either unchanged (trusted text) or with its
// link-like words neutralised (text from other players).
#pragma once

#include <QString>

#include <memory>

namespace shared {
class TClipboardHelper;
}

namespace orvan::shared {

class TOrvanUrlTools;

class TOrvanClipboardHelper
{
public:
    TOrvanClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> clipboardHelper,
                          std::shared_ptr<TOrvanUrlTools> urlTools);
    virtual ~TOrvanClipboardHelper();

    virtual void setText(const QString& text);
    virtual void setTrustedText(const QString& text);

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TOrvanUrlTools> m_pUrlTools;
};

} // namespace orvan::shared
