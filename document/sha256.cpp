#include "sha256.h"

#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>

Sha256::Sha256() : m_Impl(QPDFCryptoProvider::getImpl())
{
    m_Impl->SHA2_init(256);
}

Sha256::~Sha256() = default;

void Sha256::addData(const char *p_Data, qint64 p_Length)
{
    m_Impl->SHA2_update(reinterpret_cast<const unsigned char *>(p_Data), size_t(p_Length));
}

QByteArray Sha256::hexResult()
{
    m_Impl->SHA2_finalize();
    const std::string digest = m_Impl->SHA2_digest();
    return QByteArray(digest.data(), int(digest.size())).toHex();
}

QByteArray sha256Hex(const QByteArray &p_Data)
{
    Sha256 hash;
    hash.addData(p_Data);
    return hash.hexResult();
}
