/*
 * Prints a fatal message to stderr, flushed because _exit skips stdio cleanup, then exits with
 * status 1.
 */
#include "toolkitmessages.h"

#include <cstdio>
#include <unistd.h>

void endWithFailure(const std::string &line)
{
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    ::_exit(1);
}
