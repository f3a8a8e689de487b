/*
 * Stores rows as value lists under column names chosen at run time and passes whole rows to QML
 * and its callbacks as maps of role name to value. The list model announces its row changes
 * through Qt's begin and end calls, and a proxy can filter and order a source by calling
 * JavaScript with those maps. The two map functions at the top serve both. The helper at the end
 * builds the objects for QML, which then owns them, and reads files.
 */
#include "qmlcomponents/qmllistmodels.h"

#include "qmlcomponents/javascriptownership.h"
#include "qmlcomponents/qmlcomponentslogging.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QQmlEngine>

#include <algorithm>

namespace orvan::qmlcomponents {

namespace {

// Tells only whether something was set: a default QJSValue is undefined and counts as no callback,
// while other values pass, function or not.
bool isCallable(const QJSValue& callback)
{
    return !callback.isUndefined() && !callback.isNull();
}

// The engine the callback belongs to turns the row map into a JavaScript
// object.
QJSValue toScriptValue(const QJSValue& callback, const QVariantMap& row)
{
    QJSEngine* pEngine = callback.engine();
    return pEngine ? pEngine->toScriptValue(row) : QJSValue();
}

} // namespace

QVariantMap indexDataByRoleName(const QModelIndex& index, const QAbstractItemModel& model)
{
    QVariantMap row;
    if (!index.isValid())
        return row;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        row.insert(QString::fromUtf8(it.value()), model.data(index, it.key()));
    return row;
}

QVariantMap rowDataByRoleName(const QAbstractItemModel& model, int row)
{
    if (row < 0 || row >= model.rowCount())
        return {};
    return indexDataByRoleName(model.index(row, 0), model);
}

TQmlDynamicAbstractListModel::TQmlDynamicAbstractListModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

int TQmlDynamicAbstractListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TQmlDynamicAbstractListModel::data(const QModelIndex& index, int role) const
{
    // An index of another model or past the last row goes to a virtual hook, where a subclass can
    // supply a value; here it gives an empty QVariant.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 ||
        static_cast<std::size_t>(index.row()) >= m_Rows.size())
        return invalidIndexData(role);
    const QVariantList& row = m_Rows[static_cast<std::size_t>(index.row())];
    // Qt::UserRole is 256, so column 0 is role 257: role 258 gives column 1, and Qt::DisplayRole
    // (0) gives −257 and thus an empty value.
    const int column = role - firstColumnRole;
    return column >= 0 && column < row.size() ? row.at(column) : QVariant();
}

QHash<int, QByteArray> TQmlDynamicAbstractListModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    for (int i = 0; i < m_Columns.size(); ++i)
        roles.insert(firstColumnRole + i, m_Columns.at(i).toUtf8());
    return roles;
}

QVariantMap TQmlDynamicAbstractListModel::rowData(int Index) const
{
    return rowDataByRoleName(*this, Index);
}

QVariant TQmlDynamicAbstractListModel::invalidIndexData(int) const
{
    return QVariant();
}

QVariantMap TQmlDynamicAbstractListModel::rowData(const QModelIndex& Index) const
{
    return indexDataByRoleName(Index, *this);
}

void TQmlDynamicAbstractListModel::appendValues(QVariantList values)
{
    const int row = static_cast<int>(m_Rows.size());
    // The new row's number is the size before the append. Views have to hear of it before m_Rows
    // grows, and count needs its own signal afterwards, as its QML bindings do not listen to row
    // signals.
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.push_back(std::move(values));
    endInsertRows();
    emit rowCountChanged();
}

void TQmlDynamicAbstractListModel::appendRow(const QVariantMap& ColumnData)
{
    // With the columns id and label, {label: "x", other: 1} becomes [empty, "x"]: a missing column
    // leaves a gap, an unknown key is dropped.
    QVariantList values;
    values.reserve(m_Columns.size());
    for (const QString& column : m_Columns)
        values.append(ColumnData.value(column));
    appendValues(std::move(values));
}

void TQmlDynamicAbstractListModel::appendRowArray(const QVariantList& RowData)
{
    QVariantList values;
    values.reserve(m_Columns.size());
    // Short arrays are padded and long ones cut, so each row is exactly as long as m_Columns;
    // overwriteRowArrayByIndex writes by position and relies on that.
    for (int i = 0; i < m_Columns.size(); ++i)
        values.append(i < RowData.size() ? RowData.at(i) : QVariant());
    appendValues(std::move(values));
}

void TQmlDynamicAbstractListModel::overwriteRowArrayByIndex(const QVariantList& RowData, int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_Rows.size())
        return;
    QVariantList& row = m_Rows[static_cast<std::size_t>(Index)];
    const int count = std::min<int>(m_Columns.size(), RowData.size());
    for (int i = 0; i < count; ++i)
        row[i] = RowData.at(i);
    const QModelIndex changed = index(Index, 0);
    emit dataChanged(changed, changed);
}

void TQmlDynamicAbstractListModel::removeRowByIndex(int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_Rows.size())
        return;
    beginRemoveRows(QModelIndex(), Index, Index);
    m_Rows.erase(m_Rows.begin() + Index);
    endRemoveRows();
    emit rowCountChanged();
}

void TQmlDynamicAbstractListModel::removeAllRows()
{
    // An empty model would announce the range 0 to −1, which is not a valid removal. The count
    // signal goes out either way.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Rows.size()) - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    emit rowCountChanged();
}

void TQmlDynamicAbstractListModel::clear()
{
    removeAllRows();
}

void TQmlDynamicAbstractListModel::setColumns(const QStringList& columns)
{
    // Setting the same list again keeps the rows; the same names in another order count as
    // different and clear them.
    if (columns == m_Columns)
        return;
    // Other columns mean other role names, which no row signal announces, so the whole model is
    // reset.
    beginResetModel();
    m_Columns = columns;
    removeAllRows();
    endResetModel();
    emit columnsChanged();
}

TQmlSortFilterProxyModel::TQmlSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TQmlSortFilterProxyModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TQmlSortFilterProxyModel::rowCountChanged);
    // Every sort announces a layout change first: a failing callback is
    // logged once per sort.
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { m_SortErrorLogged = false; });
}

// The first callback finds the sort column at −1 and takes the sort(0) path; a second finds column
// 0 and takes invalidate(), which runs the filter again as well.
void TQmlSortFilterProxyModel::setSortCallback(const QJSValue& Callback)
{
    m_SortCallback = Callback;
    m_SortErrorLogged = false;
    // Sorting again by the column already sorted by returns at once: a new
    // callback must still reorder the rows.
    if (sortColumn() == 0 && sortOrder() == Qt::AscendingOrder)
        invalidate();
    else
        sort(0, Qt::AscendingOrder);
    emit callbackChanged();
}

void TQmlSortFilterProxyModel::setFilterCallback(const QJSValue& Callback)
{
    m_FilterCallback = Callback;
    QSortFilterProxyModel::invalidateFilter();
    emit callbackChanged();
}

// Lets QML filter again when something the callback reads outside the model has changed. Without
// the base class name the call would recurse into itself.
void TQmlSortFilterProxyModel::invalidateFilter()
{
    QSortFilterProxyModel::invalidateFilter();
}

QVariantMap TQmlSortFilterProxyModel::get(int index) const
{
    QVariantMap row;
    if (index < 0 || index >= rowCount())
        return row;
    const QModelIndex proxyIndex = this->index(index, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        row.insert(QString::fromUtf8(it.value()), data(proxyIndex, it.key()));
    return row;
}

int TQmlSortFilterProxyModel::rowCount() const
{
    return QSortFilterProxyModel::rowCount(QModelIndex());
}

QObject* TQmlSortFilterProxyModel::sourceModelObject() const
{
    return sourceModel();
}

void TQmlSortFilterProxyModel::setSourceModelObject(QObject* pModel)
{
    // Null and objects that are not item models both end here, so the property cannot be used to
    // clear the source.
    auto* pItemModel = qobject_cast<QAbstractItemModel*>(pModel);
    if (!pItemModel)
        return;
    beginResetModel();
    setSourceModel(pItemModel);
    // A model without parent may lose its last JavaScript reference while the proxy still reads
    // it; as a child it is kept for the proxy's lifetime and deleted with it.
    if (!pItemModel->parent())
        pItemModel->setParent(this);
    endResetModel();
    emit sourceModelChanged();
}

bool TQmlSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!isCallable(m_FilterCallback) || !pSource)
        return true;
    if (!pSource->index(sourceRow, 0, sourceParent).isValid())
        return false;
    QJSValue callback = m_FilterCallback;
    // A thrown error object converts to true: the row stays.
    return callback.call({toScriptValue(callback, rowDataByRoleName(*pSource, sourceRow))}).toBool();
}

// The callback answers whether the left row comes first, as a boolean. A comparator that returns a
// number does not fit: −1 and 1 both convert to true. Each call of it builds two full row maps.
bool TQmlSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!isCallable(m_SortCallback) || !pSource)
        return false;
    QJSValue callback = m_SortCallback;
    const QJSValue result = callback.call({toScriptValue(callback, rowDataByRoleName(*pSource, left.row())),
                                           toScriptValue(callback, rowDataByRoleName(*pSource, right.row()))});
    if (result.isError()) {
        // An error would read as true both ways, an order the sort cannot
        // take.
        if (!m_SortErrorLogged) {
            m_SortErrorLogged = true;
            qCWarning(lcQmlListModels).noquote() << "Error while calling sortCallback:" << result.toString()
                                                 << "in line" << result.property(QStringLiteral("lineNumber")).toInt();
        }
        return false;
    }
    return result.toBool();
}

THelperProxyModel::THelperProxyModel(QObject* pParent)
    : QIdentityProxyModel(pParent)
{
}

// The index has to belong to the source model. Where there is no row the result is an empty
// QVariant rather than an empty map, which lets sourceDataByName tell the cases apart.
QVariant THelperProxyModel::sourceItemData(const QModelIndex& pSourceModelIndex) const
{
    const QModelIndex mapped = mapFromSource(pSourceModelIndex);
    if (!mapped.isValid() || !sourceModel())
        return QVariant();
    QVariantMap row;
    const QHash<int, QByteArray> roles = sourceModel()->roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        if (!it.value().isEmpty())
            row.insert(QString::fromUtf8(it.value()), data(mapped, it.key()));
    }
    return row;
}

QVariant THelperProxyModel::sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const
{
    const QVariant row = sourceItemData(pSourceModelIndex);
    if (!row.isValid())
        return QVariant();
    return row.toMap().value(RoleName);
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    if (!sourceModel())
        return QVariant();
    return sourceItemData(sourceModel()->index(RowIndex, 0));
}

TAbstractItemModelHelper::TAbstractItemModelHelper(QObject* pParent)
    : QObject(pParent)
{
}

THelperProxyModel* TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel)
{
    if (!pAbstractItemModel)
        return nullptr;
    auto* pProxy = withJavaScriptOwnership(new THelperProxyModel());
    pProxy->setSourceModel(pAbstractItemModel);
    return pProxy;
}

TQmlDynamicAbstractListModel* TAbstractItemModelHelper::createDynamicAbstractListModel(const QStringList& Columns)
{
    auto* pModel = withJavaScriptOwnership(new TQmlDynamicAbstractListModel());
    pModel->setColumns(Columns);
    return pModel;
}

TQmlSortFilterProxyModel* TAbstractItemModelHelper::createSortProxyModel(QAbstractItemModel* pAbstractListModel)
{
    if (!pAbstractListModel)
        return nullptr;
    auto* pProxy = withJavaScriptOwnership(new TQmlSortFilterProxyModel());
    // setSourceModel does not adopt the source, unlike a write to the sourceModel property, so a
    // model passed here has to be kept alive by its owner.
    pProxy->setSourceModel(pAbstractListModel);
    return pProxy;
}

QJSValue TAbstractItemModelHelper::loadJsonFromResource(const QString& ResourcePath) const
{
    QFile file(ResourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcQmlListModels).noquote() << "Failed to open" << ResourcePath;
        return QJSValue();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcQmlListModels).noquote() << "Failed to parse JSON:" << error.errorString();
        return QJSValue();
    }
    // qjsEngine finds an engine only if this object is known to one; otherwise the result is
    // undefined, without a log line.
    QJSEngine* pEngine = qjsEngine(this);
    if (!pEngine)
        return QJSValue();
    return pEngine->toScriptValue(document.toVariant());
}

QString TAbstractItemModelHelper::loadStringFromResource(const QString& ResourcePath) const
{
    QFile file(ResourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcQmlListModels).noquote() << "Failed to open" << ResourcePath;
        return QString();
    }
    // A failed open gives an empty string, the same as an empty file. The bytes are decoded in the
    // system's local encoding, while the JSON above is read as UTF-8.
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace orvan::qmlcomponents
