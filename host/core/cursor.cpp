#include "host/core/cursor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "host/core/transaction.h"

namespace host {

struct Cursor::State {
    explicit State(const QSqlDatabase& db) : query(db) {}
    QSqlQuery query;
};

namespace {

void recordError(Transaction& sqlca, const QSqlError& error) {
    sqlca.setResult(-1, error.nativeErrorCode().toInt(), error.driverText());
}

}  // namespace

Cursor::Cursor(Transaction& sqlca, QString statement)
    : sqlca_(sqlca), statement_(std::move(statement)) {}

Cursor::~Cursor() { close(); }

bool Cursor::open() {
    close();
    const QSqlDatabase db = sqlca_.database();
    if (!db.isValid() || !db.isOpen()) {
        sqlca_.setResult(-1, 0, QStringLiteral("not connected"));
        return false;
    }
    state_ = std::make_unique<State>(db);
    QSqlQuery& query = state_->query;
    query.setForwardOnly(true);
    // Numerics as the database's text, never through double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(statement_)) {
        const QSqlError error = query.lastError();
        close();
        recordError(sqlca_, error);
        return false;
    }
    sqlca_.setResult(0);
    return true;
}

bool Cursor::fetch(std::vector<ColumnValue>& row) {
    row.clear();
    if (!state_) {
        sqlca_.setResult(-1, 0, QStringLiteral("cursor not open"));
        return false;
    }
    QSqlQuery& query = state_->query;
    if (!query.next()) {
        const QSqlError error = query.lastError();
        if (error.isValid()) {
            recordError(sqlca_, error);
        } else {
            sqlca_.setResult(100);
        }
        return false;
    }
    const int columns = query.record().count();
    row.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const QVariant value = query.value(i);
        if (value.isNull()) {
            row.emplace_back(std::nullopt);
        } else {
            row.emplace_back(value.toString());
        }
    }
    sqlca_.setResult(0);
    return true;
}

void Cursor::close() {
    if (!state_) {
        return;
    }
    state_->query.finish();
    state_.reset();
    // With automatic commit off a read holds its lock until the transaction
    // ends; this one only read, so end it.
    sqlca_.endReadOnlyWork();
}

}  // namespace host
