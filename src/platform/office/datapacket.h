#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>

namespace kuvo::office {

// The XML data packets of client datasets: a DATAPACKET element whose METADATA section lists
// the fields (FIELD elements: attrname, fieldtype, WIDTH, SUBTYPE) and whose ROWDATA section
// holds one ROW element per row, each field as an attribute of that name.

enum class DataPacketType { Integer, LargeInt, Float, Decimal, String, Memo, Boolean, Date, Time, DateTime, Binary };

struct DataPacketField {
    QString name;
    QString fieldType; // as written: "i4", "string", "r8", "bin.hex", ...
    QString subType;   // "Text", "Binary", ... (empty when none)
    int width = 0;
    DataPacketType type = DataPacketType::String;
};

// A packet that cannot be read; the text says which file, where and why.
class DataPacketError : public std::runtime_error {
public:
    explicit DataPacketError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

struct DataPacket {
    QList<DataPacketField> fields;
    // One value per field, in the fields' order; a null QVariant where the row has no attribute.
    // Integers are int (qint64 for "i8"), floats and fixed decimals double, dates QDate, times
    // QTime, date-times QDateTime, booleans bool, memo texts QString, binary data QByteArray.
    QList<QVariantList> rows;

    // -1 when there is no such field; names compared without regard to case.
    int fieldIndex(const QString &name) const;
    // The value of a field in a row (null for an unknown field).
    QVariant value(int row, const QString &field) const;
};

// Reads a packet held in memory; `source` names it in error texts. Throws DataPacketError.
DataPacket readDataPacket(const QByteArray &xml, const QString &source = {});
// Reads a packet file. Throws DataPacketError when it is missing, unreadable or not a packet.
DataPacket readDataPacketFile(const QString &path);

// The packet in that layout, UTF-8; a null value writes no attribute. A field with an empty
// fieldType takes the one of its type.
QByteArray writeDataPacket(const DataPacket &packet);
// Writes the packet to the file, replacing it. Throws DataPacketError when it cannot be written.
void writeDataPacketFile(const DataPacket &packet, const QString &path);

} // namespace kuvo::office
