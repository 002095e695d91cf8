/* liblqm_sqlite.so is made of SQLite's archive alone (see CMakeLists.txt);
 * a library target needs a source of its own, and this is it. */
