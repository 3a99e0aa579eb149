#pragma once

#include <QSqlDatabase>
#include <QString>

namespace host {

// The program's database connection, after the original's transaction
// object: one ODBC connection with automatic commit off, a result code of
// the last operation (0 success, 100 no row, -1 error) and the driver's
// native code and text of the last error.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Settings made before connect().
    QString dbms;           // "ODBC"
    QString connectString;  // the ODBC connection string, e.g. DSN=lumodata;UID={admin};PWD={...}
    bool autocommit = false;

    // Opens the connection; returns and records the result code.
    int connect();
    bool isConnected() const;
    // Closes the connection, giving up what was not committed.
    void disconnect();

    int sqlcode() const { return sqlcode_; }
    int sqldbcode() const { return sqldbcode_; }
    QString sqlerrtext() const { return sqlerrtext_; }

    int commit();
    int rollback();

    // Ends a transaction in which nothing was written, so that a read
    // holds no lock once its cursor is closed. Does nothing while writes
    // are pending.
    void endReadOnlyWork();
    // Called by whoever writes through the connection; cleared by commit
    // and rollback.
    void noteWrite() { writesPending_ = true; }
    bool writesPending() const { return writesPending_; }

    // Records the outcome of an operation made through database().
    void setResult(int sqlcode, int sqldbcode = 0, const QString& sqlerrtext = {});

    QSqlDatabase database() const;

    // The connection's unique name in Qt's list of connections.
    const QString& connectionName() const { return connectionName_; }

private:
    int endTransaction(bool keepChanges);

    QString connectionName_;
    int sqlcode_ = 0;
    int sqldbcode_ = 0;
    QString sqlerrtext_;
    bool writesPending_ = false;
};

}  // namespace host
