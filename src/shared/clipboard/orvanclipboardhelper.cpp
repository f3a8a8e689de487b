#include "shared/clipboard/orvanclipboardhelper.h"

#include "shared/clipboard/clipboardhelper.h"
#include "shared/clipboard/orvanurltools.h"

namespace orvan::shared {

TOrvanClipboardHelper::TOrvanClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> clipboardHelper,
                                             std::shared_ptr<TOrvanUrlTools> urlTools)
    : m_pClipboardHelper(std::move(clipboardHelper))
    , m_pUrlTools(std::move(urlTools))
{
    Q_ASSERT(m_pClipboardHelper);
    Q_ASSERT(m_pUrlTools);
}

TOrvanClipboardHelper::~TOrvanClipboardHelper() = default;

void TOrvanClipboardHelper::setText(const QString& text)
{
    m_pClipboardHelper->setText(m_pUrlTools->sanitizeUrls(text));
}

void TOrvanClipboardHelper::setTrustedText(const QString& text)
{
    m_pClipboardHelper->setText(text);
}

} // namespace orvan::shared
