// The file layer lqm's databases are opened with: the default one, except
// that a write-ahead log that exists already is opened as it is.
#pragma once

namespace lqm {

// Makes that file layer SQLite's default, over the default before it, once
// per process; later calls do nothing. A default registered after it (a
// test's) takes its place.
void useExistingLogVfs();

}  // namespace lqm
