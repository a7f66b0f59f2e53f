#pragma once

#include <QtGlobal>

#include <functional>
#include <thread>

// Work of a few milliseconds on p_Bytes of data that another core can do
// beside this thread's own. It starts there only when the data reaches
// p_WorthAThread (below that a thread costs more than it saves), the machine
// has a second core, and a thread can be had; otherwise it is not started,
// and the caller does the work itself. Destroying it waits for the work.
class WorkBeside
{
public:
    WorkBeside() = default;
    WorkBeside(qint64 p_Bytes, qint64 p_WorthAThread, const std::function<void()> &p_Work);
    ~WorkBeside();
    WorkBeside(WorkBeside &&) = default;
    WorkBeside &operator=(WorkBeside &&) = default;

    bool started() const { return m_Thread.joinable(); }
    void wait();

private:
    std::thread m_Thread;
};
