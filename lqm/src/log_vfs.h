// The file layer lqm's databases are opened with: the default one, except
// for write-ahead logs. A log that exists already is opened as it is, and a
// connection can switch its log's syncs off and on without running a
// statement.
#pragma once

#include <sqlite3.h>

namespace lqm {

// Makes that file layer SQLite's default, over the default before it, once
// per process; later calls do nothing. A default registered after it (a
// test's) takes its place.
void useLogVfs();

// Whether the connection's files are this layer's, so that setLogSyncs
// governs the syncs of its commits.
bool switchesLogSyncs(sqlite3* db);

// Syncs of the connection's log on or off: off, its commits are not synced
// (as with PRAGMA synchronous=OFF), which costs no statement to change. Only
// a log that is open is switched; one that opens later syncs until switched.
void setLogSyncs(sqlite3* db, bool on);

}  // namespace lqm
