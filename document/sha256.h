#pragma once

#include <QByteArray>

#include <memory>

class QPDFCryptoImpl;

// SHA-256 through qpdf's crypto provider, which uses the processor's own
// hashing instructions where it has them: on a camera photo several times
// quicker than QCryptographicHash.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(const char *p_Data, qint64 p_Length);
    void addData(const QByteArray &p_Data) { addData(p_Data.constData(), p_Data.size()); }
    // The digest in lower-case hexadecimal; nothing may be added afterwards.
    QByteArray hexResult();

private:
    std::shared_ptr<QPDFCryptoImpl> m_Impl;
};

QByteArray sha256Hex(const QByteArray &p_Data);
