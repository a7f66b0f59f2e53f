#pragma once

#include <QByteArray>

#include <qpdf/Pipeline.hh>

// Collects a stream's bytes from qpdf, and gives up past a limit of them.
// A stream's unpacked length is only known at its end, and a hostile one
// runs on to the limit: so the buffer never grows past the limit, and above
// GrowthStep it grows by that step at a time rather than doubling, so that
// a limit of hundreds of megabytes never costs twice that.
class CappedSink : public Pipeline
{
public:
    static constexpr qint64 GrowthStep = 16LL * 1024 * 1024;

    explicit CappedSink(qint64 p_Limit);
    void write(unsigned char const *p_Data, size_t p_Length) override;
    void finish() override {}

    // The bytes so far; taken, the sink is empty.
    QByteArray take();
    qint64 size() const { return m_Bytes.size(); }
    // Room held for the bytes, which the limit bounds.
    qint64 capacity() const { return m_Bytes.capacity(); }
    // Whether more bytes came than the limit allows.
    bool overflowed() const { return m_Overflow; }

private:
    QByteArray m_Bytes;
    qint64 m_Limit;
    bool m_Overflow = false;
};
