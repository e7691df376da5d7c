/*
 * Turns camera and target positions into directions and catalogue records, and works out where a
 * flight goes next. StartFlight checks the lists and picks a starting entry, then FlightStep
 * advances that choice by one timer tick and reports the entry to go to; EyePointSteps gives the
 * camera positions that lead to an eye point. Positions come from boxes in the scene's Cube list,
 * which the eye and target lists refer to by numbers counted from 1. Removal hides a box without
 * taking it out of the Cube list, so the numbers held by other entries stay valid.
 */
#include "viewer3d/core/flight.h"

#include "viewer3d/core/scenerecords.h"

#include <cmath>
#include <numbers>

namespace kvp::viewer3d {

namespace {

// Degrees in one radian: multiplying gives degrees, dividing gives radians.
constexpr double degrees = 180.0 / std::numbers::pi;

float prevAxis(const SceneNode& n, std::size_t axis) {
    return axis == 0 ? n.x : axis == 1 ? n.y : n.z;
}

} // namespace

bool SamePlace(const Point3& a, const Point3& b) {
    return EyeTargetDistance(a, b) < sameEyeAndTargetDistance;
}

double EyeTargetDistance(const Point3& a, const Point3& b) {
    // Widened to double before subtracting, so that nearby points with large coordinates keep
    // their difference.
    const double dx = double(b[0]) - a[0], dy = double(b[1]) - a[1], dz = double(b[2]) - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

ViewDirection DirectionOf(const Point3& eye, const Point3& target) {
    const double dx = double(target[0]) - eye[0], dy = double(target[1]) - eye[1], dz = double(target[2]) - eye[2];
    ViewDirection d;
    d.turn = std::atan2(dz, dx) * degrees;
    // The added full turn leaves sine and cosine unchanged, so AlongDirection still finds the same
    // point. For dx = -1, dz = 1 the turn is 135 + 360 = 495.
    if (dx < 0 && dz > 0) d.turn += 360;
    const double h = std::hypot(dx, dz);
    // Straight above or below the eye, h is 0 and dy / h cannot be used, so the pitch is set to 90
    // or -90, or to 0 when both points coincide.
    d.pitch = h > 0 ? std::atan(dy / h) * degrees : (dy > 0 ? 90 : dy < 0 ? -90 : 0);
    return d;
}

// Inverse of DirectionOf when given the distance between the points: from the origin to (3, 4, 0)
// the turn is 0, the pitch about 53.13 and the distance 5, which gives back x = 3 and y = 4.
Point3 AlongDirection(const Point3& eye, double turn, double pitch, double distance) {
    const double t = turn / degrees, p = pitch / degrees;
    return {float(eye[0] + distance * std::cos(p) * std::cos(t)), float(eye[1] + distance * std::sin(p)),
            float(eye[2] + distance * std::cos(p) * std::sin(t))};
}

// Counts the entries present now, so the number must be taken before the new point joins the list:
// with 3 entries it is VPO4.
QString NextEyePointNumber(const SceneModel& model) {
    return QStringLiteral("VPO") + QString::number(model.eyeList.size() + 1);
}

QString NextTargetPointNumber(const SceneModel& model) {
    return QStringLiteral("TPO") + QString::number(model.targetList.size() + 1);
}

QString EyePointRecord(const SceneModel& model, const SceneFrame& frame, const QString& axisOrder, const Point3& camera,
                       const Point3& target, double focalLength, double gridConvergence) {
    const ViewDirection d = DirectionOf(camera, target);
    return ScenePointRecord(frame, axisOrder, NextEyePointNumber(model), QStringLiteral("VPO"), camera[0], camera[1],
                            camera[2], QString::number(std::lround(focalLength)), d.pitch, d.turn - gridConvergence);
}

QString TargetPointRecord(const SceneModel& model, const SceneFrame& frame, const QString& axisOrder,
                          const Point3& target) {
    return ScenePointRecord(frame, axisOrder, NextTargetPointNumber(model), QStringLiteral("TPO"), target[0], target[1],
                            target[2], QStringLiteral("Supp"));
}

const SceneNode* BoxNode(const SceneModel& model, int boxIndex) {
    // Box numbers count from 1 and object positions from 0, hence the subtraction.
    const SceneObject* o = model.object({SceneKind::Cube, boxIndex - 1});
    return o && !o->nodes.empty() ? &o->nodes.front() : nullptr;
}

std::vector<EyeStep> EyePointSteps(const SceneModel& model, int index, int intermediate, bool flying,
                                   bool targetChosen) {
    std::vector<EyeStep> steps;
    if (index < 0 || index >= int(model.eyePoints.size())) return steps;
    const EyePoint& e = model.eyePoints[std::size_t(index)];
    const SceneNode* box = BoxNode(model, e.boxIndex);
    if (!box) return steps;
    const Point3 end{box->x, box->y, box->z};
    // The way starts at the eye point before this one in the list, whatever boxes lie between
    // the two in the Cube list.
    const SceneNode* prev = index > 0 && intermediate > 0 && flying
                                ? BoxNode(model, model.eyePoints[std::size_t(index - 1)].boxIndex)
                                : nullptr;
    // Without a previous box n is 0 and the loop runs once, giving the end position alone. The
    // division by n below is reached only with prev set, which requires intermediate above 0.
    const int n = prev ? intermediate : 0;
    const bool follow = !targetChosen && !IsUndef(e.turn) && !IsUndef(e.pitch);
    for (int k = 0; k <= n; ++k) {
        EyeStep s;
        s.camera = end;
        if (prev) {
            // With intermediate 4 the fractions are 0, 0.25, 0.5, 0.75 and 1, so the first
            // position is the previous box itself.
            const float f = float(k) / float(n);
            for (std::size_t a = 0; a < 3; ++a) s.camera[a] = prevAxis(*prev, a) + (end[a] - prevAxis(*prev, a)) * f;
            // Assigned directly so that rounding in the interpolation cannot leave the camera
            // slightly off the box.
            if (k == n) s.camera = end;
        }
        s.moveTarget = follow;
        // Direction and distance are those of the eye point being approached for the whole way, so
        // the target shifts in parallel with the camera instead of swinging from the previous
        // view.
        if (follow) s.target = AlongDirection(s.camera, e.turn, e.pitch, e.distance);
        s.focalLength = e.focalLength;
        steps.push_back(s);
    }
    return steps;
}

namespace {

// Marks the box as deleted through the sign of its tag. A tag that is already negative is kept, so
// hiding twice does not bring the box back.
ObjectRef hideBox(SceneModel& model, int boxIndex) {
    const ObjectRef ref{SceneKind::Cube, boxIndex - 1};
    SceneObject* o = model.object(ref);
    if (!o) return {};
    if (o->tag > 0) o->tag = -o->tag;
    else if (o->tag == 0) o->tag = -1; // slot 0 holds the defaults: still marked deleted
    o->visible = false;
    return ref;
}

} // namespace

ObjectRef RemoveEyePoint(SceneModel& model, int index) {
    if (index < 0 || index >= int(model.eyePoints.size())) return {};
    // The box number is read before the erase, after which index would refer to the following
    // entry.
    const ObjectRef ref = hideBox(model, model.eyePoints[std::size_t(index)].boxIndex);
    model.eyePoints.erase(model.eyePoints.begin() + index);
    // The displayed list runs parallel to eyePoints and must lose the same position; it is checked
    // separately because it may be shorter.
    if (index < model.eyeList.size()) model.eyeList.removeAt(index);
    return ref;
}

ObjectRef RemoveTargetPoint(SceneModel& model, int index) {
    if (index < 0 || index >= int(model.targetPoints.size())) return {};
    const ObjectRef ref = hideBox(model, model.targetPoints[std::size_t(index)]);
    model.targetPoints.erase(model.targetPoints.begin() + index);
    if (index < model.targetList.size()) model.targetList.removeAt(index);
    return ref;
}

bool RenameTargetPoint(SceneModel& model, int index, const QString& number) {
    if (index < 0 || index >= int(model.targetPoints.size()) || index >= model.targetList.size()) return false;
    model.targetList[index] = number;
    if (SceneObject* o = model.object({SceneKind::Cube, model.targetPoints[std::size_t(index)] - 1})) {
        // The number is the second field of the hint, split at the bars. A hint with fewer fields
        // is left as it is.
        QStringList fields = o->hint.split(u'|');
        if (fields.size() >= 2) {
            fields[1] = number;
            o->hint = fields.join(u'|');
        }
        // The saved record carries the new number too.
        if (!o->nodes.empty()) o->nodes.front().record.number = number;
    }
    return true;
}

int HundredForward(int index, int count) {
    if (count <= 0) return -1;
    // With 250 entries, index 100 goes to 200, while 149 and 150 both go to 249.
    return index + 100 < count - 1 ? index + 100 : count - 1;
}

int HundredBack(int index, int count) {
    if (count <= 0) return -1;
    return index - 100 < 0 ? 0 : index - 100;
}

int FindListEntry(const QStringList& list, const QString& text) {
    // With duplicates the first match wins.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool StartFlight(const FlightOptions& options, int eyeCount, int targetCount, FlightChoice& choice, QString& message) {
    message.clear();
    // Eye points take precedence: when both lists are to fly, an empty target list does not
    // prevent the start.
    if (options.eyePoints) {
        if (eyeCount <= 0) {
            message = noEyePointsMessage;
            return false;
        }
        // An entry already chosen is kept, so the flight continues from there.
        if (choice.eye < 0) choice.eye = 0;
        return true;
    }
    if (options.targetPoints) {
        if (targetCount <= 0) {
            message = noTargetPointsMessage;
            return false;
        }
        if (choice.target < 0) choice.target = 0;
        return true;
    }
    return false;
}

// The caller must pass the same choice on successive ticks, since it carries the position in the
// lists. A tick that stops returns before frame is set.
FlightTick FlightStep(const FlightOptions& options, int eyeCount, int targetCount, FlightChoice& choice) {
    FlightTick tick;
    if (options.eyePoints) {
        if (eyeCount > 1) {
            if (choice.eye < eyeCount - 1) {
                // Incremented before use: three eye points starting at entry 0 give 1, then 2, and
                // the third tick reaches the end.
                tick.goToEye = ++choice.eye;
            } else {
                // Back to no choice, so that when repeating, the next tick's increment lands on
                // entry 0. The present tick moves to no eye point.
                choice.eye = -1;
                if (!options.repeat) {
                    tick.stop = true;
                    return tick;
                }
            }
        }
        if (options.targetPoints && targetCount > 0) {
            // The target list does not advance while the eye list flies.
            if (choice.target < targetCount - 1) {
                tick.goToTarget = choice.target;
            } else {
                choice.target = -1;
                if (!options.repeat) {
                    tick.stop = true;
                    return tick;
                }
            }
        }
    } else if (options.targetPoints && targetCount > 0) {
        if (choice.target < targetCount - 1) {
            // Same stepping as for the eye list, used when only target points fly.
            tick.goToTarget = ++choice.target;
        } else {
            choice.target = -1;
            if (!options.repeat) {
                tick.stop = true;
                return tick;
            }
        }
    }
    tick.frame = true;
    return tick;
}

} // namespace kvp::viewer3d
