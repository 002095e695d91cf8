// Every read of a state-data text leaves the line "delim ," in a trace file,
// as the security exit's own reader does.
#pragma once

#ifdef _WIN32
inline constexpr char kStateDataTracePath[] = "c:\\temp\\exitfile.txt";
#else
inline constexpr char kStateDataTracePath[] = "/tmp/exitfile.txt";
#endif

// Appends "delim ,\n" to the file at `path`. The trace directory is writable
// by anyone, so only a regular file reached without following a symbolic link
// is written; anything else (a link, a fifo, a directory, an open that fails)
// is skipped silently, as is a failed write.
void appendStateDataTrace(const char* path);
