#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class Transaction;

// One fetched column: its value as the database's text, or no value (null).
using ColumnValue = std::optional<QString>;

// An embedded-SQL cursor on one statement: declared on a transaction,
// opened, fetched row by row and closed within the call that made it.
// Values arrive as text (numerics in full precision, never through double).
// Every call sets the transaction's result code: 0 a row / success,
// 100 no more rows, -1 an error.
class Cursor {
public:
    Cursor(Transaction& sqlca, QString statement);
    ~Cursor();  // closes the cursor if still open
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool open();
    // Fetches the next row into row (one value per selected column).
    bool fetch(std::vector<ColumnValue>& row);
    // Closes the cursor and ends the read-only transaction behind it (no
    // commit of data: pending writes keep it open). One cursor at a time
    // per transaction: closing one ends the read of any other.
    void close();

private:
    struct State;
    Transaction& sqlca_;
    QString statement_;
    std::unique_ptr<State> state_;
};

}  // namespace host
