// Models QML makes and uses on its own: a list model whose roles are column
// names chosen at run time, a sort and filter proxy driven by JavaScript
// functions, an identity proxy that hands rows to QML as maps of role name to
// value, and the "AbstractItemModelHelper" service that creates them and
// reads JSON or text files for QML.
#pragma once

#include <QAbstractListModel>
#include <QIdentityProxyModel>
#include <QJSValue>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace orvan::qmlcomponents {

// The row map of a valid index: every role name of the model with the
// model's data of that row, column 0; empty for an invalid index.
QVariantMap indexDataByRoleName(const QModelIndex& index, const QAbstractItemModel& model);
// The row map of row n; empty outside 0..rowCount − 1.
QVariantMap rowDataByRoleName(const QAbstractItemModel& model, int row);

class TQmlDynamicAbstractListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(QStringList columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    // Column i is role firstColumnRole + i.
    static constexpr int firstColumnRole = Qt::UserRole + 1;

    explicit TQmlDynamicAbstractListModel(QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE virtual QVariantMap rowData(int Index) const;
    virtual QVariant invalidIndexData(int role) const;

    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;
    Q_INVOKABLE void appendRow(const QVariantMap& ColumnData);
    Q_INVOKABLE void appendRowArray(const QVariantList& RowData);
    Q_INVOKABLE void overwriteRowArrayByIndex(const QVariantList& RowData, int Index);
    Q_INVOKABLE void removeRowByIndex(int Index);
    Q_INVOKABLE void clear();

    const QStringList& columns() const { return m_Columns; }
    // Another list removes every row, so rows always match the columns.
    void setColumns(const QStringList& columns);

signals:
    void rowCountChanged();
    void columnsChanged();

private:
    void appendValues(QVariantList values);
    void removeAllRows();

    QStringList m_Columns;
    std::vector<QVariantList> m_Rows;
};

class TQmlSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* sourceModel READ sourceModelObject WRITE setSourceModelObject NOTIFY sourceModelChanged)
    Q_PROPERTY(QJSValue filterCallback READ filterCallback WRITE setFilterCallback NOTIFY callbackChanged)
    Q_PROPERTY(QJSValue sortCallback READ sortCallback WRITE setSortCallback NOTIFY callbackChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    explicit TQmlSortFilterProxyModel(QObject* pParent = nullptr);

    Q_INVOKABLE void setSortCallback(const QJSValue& Callback);
    Q_INVOKABLE void setFilterCallback(const QJSValue& Callback);
    Q_INVOKABLE void invalidateFilter();
    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE int rowCount() const;

    QObject* sourceModelObject() const;
    // An item model becomes the source (and the proxy's child when it has
    // no parent); another object is ignored.
    void setSourceModelObject(QObject* pModel);
    const QJSValue& filterCallback() const { return m_FilterCallback; }
    const QJSValue& sortCallback() const { return m_SortCallback; }

signals:
    void sourceModelChanged();
    void callbackChanged();
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // A callback that throws counts as not less, so the order stays
    // consistent; its error is logged once per sort.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QJSValue m_SortCallback;
    QJSValue m_FilterCallback;
    mutable bool m_SortErrorLogged = false;
};

class THelperProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit THelperProxyModel(QObject* pParent = nullptr);

    Q_INVOKABLE QVariant sourceItemData(const QModelIndex& pSourceModelIndex) const;
    Q_INVOKABLE QVariant sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const;
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

class TAbstractItemModelHelper : public QObject
{
    Q_OBJECT

public:
    explicit TAbstractItemModelHelper(QObject* pParent = nullptr);

    // The proxy factories, this and createSortProxyModel: never call them from a handler of the source's own signals.
    Q_INVOKABLE orvan::qmlcomponents::THelperProxyModel* wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel);
    Q_INVOKABLE orvan::qmlcomponents::TQmlDynamicAbstractListModel*
    createDynamicAbstractListModel(const QStringList& Columns);
    Q_INVOKABLE orvan::qmlcomponents::TQmlSortFilterProxyModel*
    createSortProxyModel(QAbstractItemModel* pAbstractListModel);
    // Undefined when the file cannot be read or parsed (logged).
    Q_INVOKABLE QJSValue loadJsonFromResource(const QString& ResourcePath) const;
    Q_INVOKABLE QString loadStringFromResource(const QString& ResourcePath) const;
};

} // namespace orvan::qmlcomponents
