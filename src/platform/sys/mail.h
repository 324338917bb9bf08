#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::sys {

// One message handed to the desktop's mail program, which shows it for the user to complete
// and send: nothing is sent by us.
struct MailMessage {
    QStringList to; // plain addresses only
    QString subject;
    QString body;
    QStringList attachments; // absolute paths
};

// The mail program of the desktop, or a stand-in that records what it is given (tests).
class MailService {
public:
    virtual ~MailService() = default;
    // Whether a mail program can take a message (the desktop's handler of mail addresses is a
    // mail client, not a web browser that would drop the attachment).
    virtual bool available() = 0;
    // False, with the reason in error, when the message could not be handed over.
    virtual bool send(const MailMessage &message, QString *error) = 0;
};

// The service the program uses: the desktop's by default.
MailService &mailService();
// Installs another service (null brings back the desktop's); the caller keeps ownership.
void setMailService(MailService *service);

// "local@domain" without blanks, quotes, commas, '?', '&', '%', not starting with '-' or "mailto:".
bool isPlainAddress(const QString &address);
// The addresses of a text separated by ';', trimmed; those that are not plain addresses go to
// leftOut (when given), empty parts are dropped.
QStringList splitAddresses(const QString &text, QStringList *leftOut = nullptr);
// A file name of letters, digits, '-', '_' and '.' only (others become '_'), never "." or "..".
QString safeAttachmentName(const QString &fileName);

} // namespace kuvo::sys
