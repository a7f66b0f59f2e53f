#include "cappedsink.h"

#include <QtGlobal>

#include <stdexcept>

CappedSink::CappedSink(qint64 p_Limit) : Pipeline("capped", nullptr), m_Limit(p_Limit) {}

void CappedSink::write(unsigned char const *p_Data, size_t p_Length)
{
    const qint64 needed = qint64(m_Bytes.size()) + qint64(p_Length);
    if (needed > m_Limit) {
        m_Overflow = true;
        throw std::length_error("the stream is longer than it may be");
    }
    if (needed > m_Bytes.capacity()) {
        const qint64 grown = m_Bytes.size() + qBound<qint64>(4096, m_Bytes.size(), GrowthStep);
        m_Bytes.reserve(int(qMin(m_Limit, qMax(needed, grown))));
    }
    m_Bytes.append(reinterpret_cast<const char *>(p_Data), int(p_Length));
}

QByteArray CappedSink::take()
{
    return std::move(m_Bytes);
}
