#pragma once

#include <QByteArray>

namespace davevo::db {

// Large built-in data files are kept gzip-compressed in the source tree.
// Returns the data unpacked when it starts with the gzip signature, else as
// it is. Throws DbError on a damaged stream.
QByteArray unpackIfCompressed(const QByteArray& data);

} // namespace davevo::db
