/*
 * Judges from a reply's headers and the stored byte count whether a body is known to be complete.
 */
#include "WholeBody.h"

#include <QNetworkReply>
#include <QNetworkRequest>

bool WholeBody(const QNetworkReply& reply, qint64 stored)
{
    if (reply.rawHeader("Transfer-Encoding").toLower().contains("chunked"))
        return false;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return false;
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    // With no length, the close ended the body. With a length of 1000, 1000 stored bytes pass and
    // 500 fail.
    return !length.isValid() || length.toLongLong() == stored;
}
