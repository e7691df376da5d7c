// Joining picked chains into one area, line string or area group.
#include "drawingfixture.h"
#include "polygonops.h"

#include "editor/procedures/chainjoin.h"

#include <gtest/gtest.h>

namespace kvp::test {
namespace {

class ChainJoin : public DrawingTest {
  protected:
    // A line of the given points (digits 1 .. 9) and its chain.
    PickedChain line(const Ring& r) {
        punkttype* before = d.pointTail;
        addLineObject(d, QStringLiteral("500"), r);
        return {before ? before->next : d.pointHead, d.pointTail};
    }
    QString madeAfter(const punkttype* tail) const {
        QStringList s;
        for (const punkttype* p = tail->next; p; p = p->next)
            s << QStringLiteral("%1,%2:%3").arg(p->xp).arg(p->yp).arg(p->gkod);
        return s.join(QLatin1Char(' '));
    }
};

TEST_F(ChainJoin, ChainsAreTurnedEndToEndAndClosed) {
    // Three sides of a square digitised in different directions.
    const PickedChain a = line({{0, 0}, {10, 0}});
    const PickedChain b = line({{10, 10}, {10, 0}}); // backward to a
    const PickedChain c = line({{10, 10}, {0, 10}, {0, 0}});
    struct Case {
        int kind;
        const char* made;
    } cases[] = {
        {joinArea, "0,0:1 10,0:1 10,10:1 0,10:1 0,0:8"},
        {joinLine, "0,0:1 10,0:1 10,10:1 0,10:1 0,0:9"},
        {joinAreaGroup, "0,0:1 10,0:6 10,10:1 10,0:6 10,10:1 0,10:1 0,0:8"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        punkttype* tail = d.pointTail;
        joinChains(d, {a, b, c}, k.kind);
        EXPECT_EQ(madeAfter(tail), QString::fromLatin1(k.made));
        EXPECT_EQ(PktnrBase(d.pointTail->pkode), d.activeCode);
    }
    EXPECT_TRUE(a.start->selected && b.end->selected); // the group's sources
}

} // namespace
} // namespace kvp::test
