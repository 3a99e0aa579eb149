#include "windows/maintenance/row_buffer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "windows/maintenance/d_gz_slb.h"

namespace {

QString name(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Bound as the column's kind; amounts and rates go as their exact text.
QVariant boundValue(int column, const host::ColumnValue& value) {
    const bool isLong =
        d_gz_slb::kColumns[static_cast<std::size_t>(column)].kind == d_gz_slb::ColumnKind::Long;
    if (!value) {
        return isLong ? QVariant(QMetaType::fromType<int>())
                      : QVariant(QMetaType::fromType<QString>());
    }
    return isLong ? QVariant(value->toInt()) : QVariant(*value);
}

long nativeCode(const QSqlError& error) {
    bool ok = false;
    const long code = error.nativeErrorCode().toLong(&ok);
    return ok ? code : 0;
}

}  // namespace

RowBuffer::RowBuffer() {
    QStringList columns;
    QStringList placeholders;
    QStringList assignments;
    for (const d_gz_slb::Column& column : d_gz_slb::kColumns) {
        columns << name(column.name);
        placeholders << QStringLiteral("?");
        assignments << name(column.name) + QStringLiteral(" = ?");
    }
    const QString table = name(d_gz_slb::kTable);
    const QString key = name(d_gz_slb::kColumns[0].name) + QStringLiteral(" = ?");
    selectStatement_ =
        QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table);
    insertStatement_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")),
                                placeholders.join(QStringLiteral(", ")));
    updateStatement_ = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                           .arg(table, assignments.join(QStringLiteral(", ")), key);
    deleteStatement_ = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, key);
}

long RowBuffer::retrieve(const QSqlDatabase& db) {
    primary_.clear();
    deleted_.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Numerics as the driver's text, never through double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(selectStatement_)) {
        report({nativeCode(query.lastError()), query.lastError().databaseText(), selectStatement_,
                RowBufferKind::Primary, 0});
        return -1;
    }
    while (query.next()) {
        Row row;
        row.status = RowStatus::NotModified;
        for (int column = 0; column < d_gz_slb::kColumnCount; ++column) {
            const QVariant value = query.value(column);
            host::ColumnValue text;
            if (!value.isNull()) {
                text = value.toString();
            }
            row.values.push_back(d_gz_slb::fromDatabaseText(column, text));
        }
        row.retrieved = row.values;
        primary_.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        const QSqlError error = query.lastError();
        primary_.clear();
        report(
            {nativeCode(error), error.databaseText(), selectStatement_, RowBufferKind::Primary, 0});
        return -1;
    }
    return rowCount();
}

int RowBuffer::update(const QSqlDatabase& db) {
    const int key = 0;
    QSqlQuery deleteQuery(db);
    QSqlQuery updateQuery(db);
    QSqlQuery insertQuery(db);
    for (std::size_t i = 0; i < deleted_.size(); ++i) {
        if (!execute(deleteQuery, deleteStatement_, {deleted_[i].retrieved[key]}, true,
                     RowBufferKind::Delete, static_cast<long>(i) + 1)) {
            return -1;
        }
    }
    for (std::size_t i = 0; i < primary_.size(); ++i) {
        const Row& row = primary_[i];
        const long rowNumber = static_cast<long>(i) + 1;
        if (row.status == RowStatus::DataModified) {
            std::vector<host::ColumnValue> values = row.values;
            values.push_back(row.retrieved[key]);
            if (!execute(updateQuery, updateStatement_, values, true, RowBufferKind::Primary,
                         rowNumber)) {
                return -1;
            }
        } else if (row.status == RowStatus::NewModified) {
            if (!execute(insertQuery, insertStatement_, row.values, false, RowBufferKind::Primary,
                         rowNumber)) {
                return -1;
            }
        }
    }
    return 1;
}

void RowBuffer::resetUpdate() {
    deleted_.clear();
    for (Row& row : primary_) {
        // A new row nobody typed into was not written and stays new.
        if (row.status != RowStatus::New) {
            row.status = RowStatus::NotModified;
            row.retrieved = row.values;
        }
    }
}

int RowBuffer::insertRow(int before) {
    if (before < 0 || before > rowCount()) {
        before = rowCount();
    }
    Row row;
    row.values.resize(d_gz_slb::kColumns.size());
    row.retrieved = row.values;
    primary_.insert(primary_.begin() + before, std::move(row));
    return before;
}

bool RowBuffer::deleteRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    Row removed = std::move(primary_[static_cast<std::size_t>(row)]);
    primary_.erase(primary_.begin() + row);
    // A row that never reached the table has nothing to delete there.
    if (removed.status != RowStatus::New && removed.status != RowStatus::NewModified) {
        deleted_.push_back(std::move(removed));
    }
    return true;
}

const host::ColumnValue& RowBuffer::item(int row, int column) const {
    return primary_.at(static_cast<std::size_t>(row)).values.at(static_cast<std::size_t>(column));
}

void RowBuffer::setItem(int row, int column, host::ColumnValue value) {
    Row& target = primary_.at(static_cast<std::size_t>(row));
    target.values.at(static_cast<std::size_t>(column)) = std::move(value);
    if (target.status == RowStatus::New) {
        target.status = RowStatus::NewModified;
    } else if (target.status == RowStatus::NotModified) {
        target.status = RowStatus::DataModified;
    }
}

RowStatus RowBuffer::status(int row) const {
    return primary_.at(static_cast<std::size_t>(row)).status;
}

int RowBuffer::modifiedCount() const {
    int count = 0;
    for (const Row& row : primary_) {
        if (row.status == RowStatus::NewModified || row.status == RowStatus::DataModified) {
            ++count;
        }
    }
    return count;
}

bool RowBuffer::execute(QSqlQuery& query, const QString& statement,
                        const std::vector<host::ColumnValue>& values, bool mustMatch,
                        RowBufferKind buffer, long row) {
    if (query.lastQuery() != statement && !query.prepare(statement)) {
        report({nativeCode(query.lastError()), query.lastError().databaseText(), statement, buffer,
                row});
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The trailing value of an update is the key, column 0.
        const int column = i < d_gz_slb::kColumns.size() ? static_cast<int>(i) : 0;
        query.bindValue(static_cast<int>(i), boundValue(column, values[i]));
    }
    if (!query.exec()) {
        report({nativeCode(query.lastError()), query.lastError().databaseText(), statement, buffer,
                row});
        return false;
    }
    if (mustMatch && query.numRowsAffected() == 0) {
        report({kRowNotFoundCode, QStringLiteral("Row changed between retrieve and update."),
                statement, buffer, row});
        return false;
    }
    return true;
}

void RowBuffer::report(DbError error) {
    if (dberror_) {
        dberror_(error);
    }
}
