// Whether an answer's body is known to have arrived whole.
#pragma once

#include <QtGlobal>

class QNetworkReply;

// True when the finished `reply`'s framing shows where its body ends and
// `stored` bytes reach that end: its Content-Length, or, with neither a length
// nor chunking, the server closing the connection (HTTP's end for such an
// answer). A chunked body is never known whole: Qt's HTTP layer hides the
// chunked end and reports a chunked body cut off by a closed connection as
// finished without an error. A body Qt has unpacked is not either: Qt drops
// its length.
bool WholeBody(const QNetworkReply& reply, qint64 stored);
