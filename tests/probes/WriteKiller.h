#pragma once

// Makes SQLite's default file system one that counts the writes of every file it opens and,
// once armed, dies by SIGKILL just before a chosen one reaches the disk: a kill between any two
// writes, with nothing after it saved.
class WriteKiller {
public:
    // Before the first file is opened.
    static void install();
    // Counting starts from zero; the write numbered killAt (1 is the first) never happens.
    static void arm(long killAt);
    static long writes();
};
