/*
 * Returns the input unchanged unless it starts with the gzip signature bytes 0x1f 0x8b. Otherwise
 * it inflates the data through zlib, appending the output to the result in 64 KiB chunks, and
 * throws DbError when zlib cannot start or reports an error.
 */
#include "platform/db/compressed_data.h"

#include "platform/db/db_error.h"

#include <zlib.h>

namespace davevo::db {

QByteArray unpackIfCompressed(const QByteArray& data)
{
    if (data.size() < 2 || uchar(data[0]) != 0x1f || uchar(data[1]) != 0x8b)
        return data;
    z_stream stream{};
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer instead of a zlib one.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw DbError(QStringLiteral("Cannot unpack the data."));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray result;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            throw DbError(QStringLiteral("The packed data is damaged."));
        }
        result.append(chunk.constData(), chunk.size() - qsizetype(stream.avail_out));
        // Z_OK with all input used and output room left means zlib needs more input than exists,
        // so the stream stops before its end; this reports that as cut short instead of damaged.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw DbError(QStringLiteral("The packed data is cut short."));
        }
    }
    inflateEnd(&stream);
    return result;
}

} // namespace davevo::db
