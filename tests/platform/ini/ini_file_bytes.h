#pragma once

// The raw bytes of an options file, for tests that check what exactly lands
// on disk (code page, line ends, encryption) or plant a file to be read.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace davevo::test {

// "<missing>" for a file that cannot be read, so a comparison names the fault.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace davevo::test
