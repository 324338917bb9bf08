#pragma once

#include <QString>

#include <stdexcept>

namespace kuvo::sys {

// The error of the settings, ini, secrets and instance layers. Its text names the value or file
// concerned; it never carries a secret.
class SysError : public std::runtime_error
{
public:
    explicit SysError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace kuvo::sys
