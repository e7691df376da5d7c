#pragma once
// The reader tests' drawing: files written into a temporary folder for the reader, and the
// geometry digits and base codes of the points it made, in list order.
#include "common/data/codes.h"
#include "editor/procedures/tests/drawingfixture.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kvp::test {

class ReaderFileTest : public DrawingTest {
  protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString digits() const {
        QString s;
        for (punkttype* p = d.pointHead; p; p = p->next)
            s += QString::number(p->gkod);
        return s;
    }
    QStringList bases() const {
        QStringList s;
        for (punkttype* p = d.pointHead; p; p = p->next)
            s << PktnrBase(p->pkode);
        return s;
    }
    QTemporaryDir dir;
};

} // namespace kvp::test
