#include "libroxls.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kuvo::test {
namespace {

template <typename T> void put(QByteArray &out, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        out.append(char((quint64(value) >> (8 * i)) & 0xff));
}

QByteArray record(quint16 type, const QByteArray &data)
{
    QByteArray r;
    put<quint16>(r, type);
    put<quint16>(r, quint16(data.size()));
    return r + data;
}

QByteArray utf16(const QString &text)
{
    QByteArray b;
    for (const QChar c : text)
        put<quint16>(b, c.unicode());
    return b;
}

// A string of the shared table: one byte a character when every one fits, else two.
QByteArray sstString(const QString &text)
{
    const bool narrow = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
    QByteArray b;
    put<quint16>(b, quint16(text.size()));
    put<quint8>(b, narrow ? 0 : 1);
    if (!narrow)
        return b + utf16(text);
    for (const QChar c : text)
        b.append(char(c.unicode()));
    return b;
}

QByteArray biffBof(quint16 kind)
{
    QByteArray b;
    put<quint16>(b, 0x0600);
    put<quint16>(b, kind);
    put<quint16>(b, 0x0dbb);
    put<quint16>(b, 0x07cc);
    put<quint32>(b, 0);
    put<quint32>(b, 6);
    return record(0x0809, b);
}

// The shared strings, split into CONTINUE records between strings (a record holds 8224 bytes).
QByteArray sstRecords(const QStringList &strings)
{
    constexpr qsizetype limit = 8224;
    QByteArray out;
    QByteArray current;
    put<quint32>(current, quint32(strings.size()));
    put<quint32>(current, quint32(strings.size()));
    quint16 type = 0x00fc;
    for (const QString &t : strings) {
        const QByteArray s = sstString(t);
        if (current.size() + s.size() > limit) {
            out += record(type, current);
            current.clear();
            type = 0x003c;
        }
        current += s;
    }
    return out + record(type, current);
}

} // namespace

QByteArray xlsBytes(const QList<XlsSheet> &sheets)
{
    QStringList strings;
    QList<QByteArray> bodies;
    for (const XlsSheet &sheet : sheets) {
        QByteArray body = biffBof(0x0010);
        // The reader sizes the sheet by its dimensions record.
        int rows = 0, columns = 0;
        for (const XlsCell &c : sheet.cells) {
            rows = std::max(rows, c.row + 1);
            columns = std::max(columns, c.column + 1);
        }
        QByteArray dimensions;
        put<quint32>(dimensions, 0);
        put<quint32>(dimensions, quint32(rows));
        put<quint16>(dimensions, 0);
        put<quint16>(dimensions, quint16(columns));
        put<quint16>(dimensions, 0);
        body += record(0x0200, dimensions);
        for (const XlsCell &c : sheet.cells) {
            QByteArray d;
            put<quint16>(d, quint16(c.row));
            put<quint16>(d, quint16(c.column));
            put<quint16>(d, 0);
            if (c.value.typeId() == QMetaType::QString) {
                put<quint32>(d, quint32(strings.size()));
                strings << c.value.toString();
                body += record(0x00fd, d);
            } else {
                const double v = c.value.toDouble();
                quint64 bits;
                std::memcpy(&bits, &v, sizeof bits);
                put<quint64>(d, bits);
                body += record(0x0203, d);
            }
        }
        bodies << body + record(0x000a, {});
    }
    auto globals = [&](const QList<quint32> &offsets) {
        QByteArray g = biffBof(0x0005);
        QByteArray cp;
        put<quint16>(cp, 1200);
        g += record(0x0042, cp);
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            QByteArray b;
            put<quint32>(b, offsets.value(i));
            put<quint16>(b, 0);
            put<quint8>(b, quint8(sheets[i].name.size()));
            put<quint8>(b, 1);
            g += record(0x0085, b + utf16(sheets[i].name));
        }
        return g + sstRecords(strings) + record(0x000a, {});
    };
    QList<quint32> offsets;
    quint32 at = quint32(globals(QList<quint32>(sheets.size(), 0)).size());
    for (const QByteArray &b : bodies) {
        offsets << at;
        at += quint32(b.size());
    }
    QByteArray stream = globals(offsets);
    for (const QByteArray &b : bodies)
        stream += b;
    // At least the mini-stream cut-off, so the stream sits in regular sectors.
    stream.append(QByteArray(std::max<qsizetype>(0, 4096 - stream.size()), '\0'));
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const quint32 sectors = quint32(stream.size() / 512);
    // The allocation table's own sectors come first, then the directory, then the stream; the
    // header lists up to 109 of them.
    quint32 fatSectors = 1;
    while (fatSectors * 128 < fatSectors + 1 + sectors)
        ++fatSectors;
    if (fatSectors > 109)
        throw std::length_error("xlsBytes: the workbook is too large for this writer");
    const quint32 directory = fatSectors;
    constexpr quint32 freeSect = 0xffffffff, endOfChain = 0xfffffffe, fatSect = 0xfffffffd;

    QByteArray file = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, '\0');
    for (const quint16 v : {quint16(0x3e), quint16(3), quint16(0xfffe), quint16(9), quint16(6)})
        put<quint16>(file, v);
    file.append(QByteArray(6, '\0'));
    for (const quint32 v : {0u, fatSectors, directory, 0u, 4096u, endOfChain, 0u, endOfChain, 0u})
        put<quint32>(file, v);
    for (quint32 i = 0; i < fatSectors; ++i)
        put<quint32>(file, i);
    while (file.size() < 512)
        put<quint32>(file, freeSect);
    QList<quint32> fat(fatSectors, fatSect);
    fat << endOfChain;
    for (quint32 i = 0; i < sectors; ++i)
        fat << (i + 1 == sectors ? endOfChain : directory + 2 + i);
    while (fat.size() < qsizetype(fatSectors * 128))
        fat << freeSect;
    for (const quint32 v : fat)
        put<quint32>(file, v);
    auto entry = [&](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e = name.isEmpty() ? QByteArray() : utf16(name) + QByteArray(2, '\0');
        const quint16 nameBytes = quint16(e.size());
        e.append(QByteArray(64 - e.size(), '\0'));
        put<quint16>(e, nameBytes);
        put<quint8>(e, type);
        put<quint8>(e, 1);
        for (const quint32 v : {freeSect, freeSect, child})
            put<quint32>(e, v);
        e.append(QByteArray(36, '\0'));
        for (const quint32 v : {start, size, 0u})
            put<quint32>(e, v);
        return e;
    };
    file += entry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    file += entry(QStringLiteral("Workbook"), 2, freeSect, directory + 1, quint32(stream.size()));
    file += entry({}, 0, freeSect, 0, 0) + entry({}, 0, freeSect, 0, 0);
    return file + stream;
}

} // namespace kuvo::test
