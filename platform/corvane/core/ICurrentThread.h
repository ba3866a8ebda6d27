#pragma once
// The thread that calls: what the class library knows of it. Each thread has one;
// IThread::current() gives the calling thread's.

class ICurrentThread {
public:
    // The thread's anchor block: a number of its own, never 0, that the services
    // taking one are handed.
    unsigned long anchorBlock() const;
};
