#include "deflated.h"

#include <QByteArray>

// qCompress's data without its leading length.
std::string deflated(const std::string &p_Data)
{
    const QByteArray packed = qCompress(QByteArray::fromRawData(p_Data.data(), int(p_Data.size())));
    return std::string(packed.constData() + 4, size_t(packed.size() - 4));
}
