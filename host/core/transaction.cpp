#include "host/core/transaction.h"

#include <QSqlError>
#include <atomic>

namespace host {
namespace {

QString nextConnectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("lumo-transaction-%1").arg(++counter);
}

// Qt's ODBC driver reads a name holding ".dsn" as a file data source and
// prefixes "FILEDSN="; such a string cannot reach the driver manager as it
// stands.
bool qtOdbcWouldRewrite(const QString& connectString) {
    return connectString.contains(QLatin1String(".dsn"), Qt::CaseInsensitive);
}

// Otherwise it prefixes "DSN=" unless the name already holds a "DRIVER=" or
// "SERVER=" attribute; hand it what makes the result exactly the
// connection string we built.
QString nameForQtOdbc(const QString& connectString) {
    const bool passedVerbatim =
        connectString.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
        connectString.contains(QLatin1String("SERVER="), Qt::CaseInsensitive);
    if (!passedVerbatim && connectString.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive)) {
        return connectString.mid(4);
    }
    return connectString;
}

}  // namespace

Transaction::Transaction() : connectionName_(nextConnectionName()) {}

Transaction::~Transaction() {
    disconnect();
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

int Transaction::connect() {
    if (dbms.compare(QLatin1String("ODBC"), Qt::CaseInsensitive) != 0) {
        setResult(-1, 0, QStringLiteral("unsupported database interface"));
        return sqlcode_;
    }
    if (!QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName_);
    }
    if (qtOdbcWouldRewrite(connectString)) {
        setResult(-1, 0, QStringLiteral("connection string not passed on as it stands"));
        return sqlcode_;
    }
    QSqlDatabase db = database();
    if (!db.isValid()) {
        setResult(-1, 0, QStringLiteral("the ODBC driver of Qt is not available"));
        return sqlcode_;
    }
    if (db.isOpen()) {
        db.close();
    }
    writesPending_ = false;
    db.setDatabaseName(nameForQtOdbc(connectString));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        setResult(-1, error.nativeErrorCode().toInt(), error.driverText());
        return sqlcode_;
    }
    if (!autocommit && !db.transaction()) {
        const QSqlError error = db.lastError();
        setResult(-1, error.nativeErrorCode().toInt(), error.driverText());
        db.close();
        return sqlcode_;
    }
    setResult(0);
    return sqlcode_;
}

void Transaction::disconnect() {
    QSqlDatabase db = database();
    if (db.isValid() && db.isOpen()) {
        if (!autocommit) {
            db.rollback();
        }
        db.close();
    }
    writesPending_ = false;
}

bool Transaction::isConnected() const {
    const QSqlDatabase db = database();
    return db.isValid() && db.isOpen();
}

int Transaction::commit() { return endTransaction(true); }

int Transaction::rollback() { return endTransaction(false); }

int Transaction::endTransaction(bool keepChanges) {
    QSqlDatabase db = database();
    if (!db.isValid() || !db.isOpen()) {
        setResult(-1, 0, QStringLiteral("not connected"));
        return sqlcode_;
    }
    if (autocommit) {
        setResult(0);
        return sqlcode_;
    }
    const bool ended = keepChanges ? db.commit() : db.rollback();
    const QSqlError error = db.lastError();
    if (ended) {
        writesPending_ = false;
    }
    // Qt's ODBC driver switches automatic commit back on when a transaction
    // ends, committed or not; begin the next one so it stays off.
    const bool begun = db.transaction();
    if (!ended) {
        setResult(-1, error.nativeErrorCode().toInt(), error.driverText());
    } else if (!begun) {
        const QSqlError beginError = db.lastError();
        setResult(-1, beginError.nativeErrorCode().toInt(), beginError.driverText());
    } else {
        setResult(0);
    }
    return sqlcode_;
}

void Transaction::endReadOnlyWork() {
    if (writesPending_ || autocommit) {
        return;
    }
    QSqlDatabase db = database();
    if (!db.isValid() || !db.isOpen()) {
        return;
    }
    // Nothing was written: ending the transaction gives up the read lock
    // and changes no data. The result code stays that of the read.
    db.rollback();
    db.transaction();
}

void Transaction::setResult(int sqlcode, int sqldbcode, const QString& sqlerrtext) {
    sqlcode_ = sqlcode;
    sqldbcode_ = sqldbcode;
    sqlerrtext_ = sqlerrtext;
}

QSqlDatabase Transaction::database() const {
    return QSqlDatabase::database(connectionName_, false);
}

}  // namespace host
