#pragma once
// The fixed names the game's statements may use. Table and column names never come from data or
// input: a name is accepted only when it is one of these, and is then quoted as an identifier.
#include <QString>
#include <optional>

class sqlConnection;

namespace dbSchema {

// The canonical spelling of a known table (class tables, catalogue and saved tables; names compare
// without case as SQLite does, and "inform" is the INFORM class table), or nothing.
[[nodiscard]] std::optional<QString> knownTable(const QString &name);
[[nodiscard]] bool isClassTable(const QString &name);
// A known column name (compared without case), or nothing.
[[nodiscard]] std::optional<QString> knownColumn(const QString &name);

// Creates whatever saved19.db lacks: the four saved tables, the settings table and their indexes.
void ensureSavedSchema(sqlConnection &connection);

// The statements that create the delivered saved19.db.
[[nodiscard]] QString savedSchemaSql();

} // namespace dbSchema
