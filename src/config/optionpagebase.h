// The page objects behind the option categories of the options dialog. Each
// page holds an editable copy of one group of client options: QML binds and
// changes only that copy, the dialog loads it from the options when it opens
// and stores it back on Apply or OK, so Cancel discards edits by not storing.
#pragma once

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace orvan::config {

class TOptionPageQMLWrapperBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TOptionPageQMLWrapperBase() override;

    // Copies the page's options into its fields, then emits changed once.
    virtual void loadFromClientOptions(TClientOptions& options) = 0;
    // Writes every field back through the options' typed setters.
    virtual void storeToClientOptions(TClientOptions& options) = 0;
};

// One bool property mirrored one to one by a bool option.
template <typename TPage>
struct TBoolOptionRow
{
    EClientOption option;
    bool TPage::*field;
};

template <typename TPage>
void loadBoolOptionRows(TPage& page, const TClientOptions& options, const std::vector<TBoolOptionRow<TPage>>& rows)
{
    for (const TBoolOptionRow<TPage>& row : rows)
        page.*row.field = options.getBoolOption(row.option);
}

template <typename TPage>
void storeBoolOptionRows(const TPage& page, TClientOptions& options, const std::vector<TBoolOptionRow<TPage>>& rows)
{
    for (const TBoolOptionRow<TPage>& row : rows)
        options.setBoolOption(row.option, page.*row.field);
}

// An int option read as a whole number; pages store what they are given.
inline uint unsignedIntOption(const TClientOptions& options, EClientOption option)
{
    return static_cast<uint>(options.getIntOption(option));
}

inline void setUnsignedIntOption(TClientOptions& options, EClientOption option, uint value)
{
    options.setIntOption(option, static_cast<qint32>(value));
}

// Declares the page's table of one-to-one bool rows (defined in its source).
#define ORVAN_OPTION_PAGE_BOOL_ROWS(TPage) static const std::vector<::orvan::config::TBoolOptionRow<TPage>>& boolRows();

// An enumeration shown as a position in a list of translated texts: the
// values with their text ids, in ascending order.
using TIndexedValues = std::vector<std::pair<qint32, const char*>>;

// The texts of the given values, translated, in order.
QStringList translatedValueTexts(const TIndexedValues& values);
// The translated text of a value; "dummy_unknown" for one not listed.
QString translatedValueText(const TIndexedValues& values, qint32 value);
// The position of the value's text in the list; 0 when it is not there.
quint32 listIndexOfValue(const TIndexedValues& values, const QStringList& list, qint32 value);
// The value a position of the list stands for; 0 for a position outside the
// list or a text that names no value.
qint32 valueAtListIndex(const TIndexedValues& values, const QStringList& list, quint32 index);

} // namespace orvan::config
