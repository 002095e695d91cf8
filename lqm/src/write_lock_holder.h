// Who holds the write lock of a queue manager's database, where the system
// tells: SQLite's writer holds a POSIX lock on one byte of the database's
// shared-memory index, which /proc/locks lists with the holder's process id.
// The index file itself is never opened here: closing a descriptor of it
// would drop the locks that SQLite holds on it in this process.
#pragma once

#include <filesystem>
#include <string>

namespace lqm {

// "process 1234 (lqm)", with ", stopped" when it is stopped; empty when the
// holder cannot be told (no /proc, another process namespace, this process).
std::string describeWriteLockHolder(const std::filesystem::path& database);

}  // namespace lqm
