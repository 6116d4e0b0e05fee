#include "interface/CameraRTS.h"
#include "interface/SmoothFollow2D.h"

#include "platform/Camera.h"
#include "platform/SmoothDamp.h"
#include "platform/Transform.h"

#include <algorithm>

// CameraRTS::Update      keys, zoom step, soft bounds
// SmoothFollow2D::Update group or target, smooth-damped

CameraRTS::CameraRTS(Camera& camera_, Transform& target_) : camera(camera_), target(target_) {}

void CameraRTS::OnDrag(Vec2 deltaPixels, float deltaSeconds)
{
    cursorHidden = true;
    // Against the pointer: the map follows the hand. Screen Y points down, the world up.
    target.position += Vec2{-deltaPixels.x * speed * deltaSeconds, deltaPixels.y * speed * deltaSeconds};
    isSwipping = true;
}

void CameraRTS::OnDragEnd()
{
    isSwipping = false;
    // A slow drag never ends as a swipe: the cursor comes back with every end.
    cursorHidden = false;
}

void CameraRTS::HandleZoom(float deltaPinch, float deltaSeconds)
{
    targetZoom = std::clamp(targetZoom - zoomFactor * deltaPinch, minZoom, maxZoom);
    StepZoom(deltaSeconds);
    zoomStepped = true;
}

void CameraRTS::StepZoom(float deltaSeconds)
{
    const float k = std::clamp(deltaSeconds * zoomLerpSpeed, 0.0f, 1.0f);
    const float s = camera.OrthographicSize();
    camera.SetOrthographicSize(s + (targetZoom - s) * k);
}

void CameraRTS::HandleGestures(std::span<const GestureEvent> events, float deltaSeconds, bool overInterface)
{
    for (const GestureEvent& e : events) {
        switch (e.kind) {
        case GestureKind::dragStart:
            gestureOverInterface = overInterface;
            break;
        case GestureKind::drag:
            if (!gestureOverInterface) OnDrag(e.delta, deltaSeconds);
            break;
        case GestureKind::dragEnd:
            if (!gestureOverInterface) OnDragEnd();
            gestureOverInterface = false;
            break;
        case GestureKind::swipe:
            break;   // the drag already moved the view; its end was told
        case GestureKind::pinchStart:
            gestureOverInterface = overInterface;
            break;
        case GestureKind::pinch:
            // The wheel pinches with no start: it is judged where the pointer is now.
            if (e.source == GestureSource::wheel ? !overInterface : !gestureOverInterface)
                HandleZoom(e.pinchDelta, deltaSeconds);
            break;
        case GestureKind::pinchEnd:
            gestureOverInterface = false;
            break;
        }
    }
}

Vec2 CameraRTS::ApplySoftBounds(Vec2 p, float s, int c, int mapWidth, float unitsPerCellX, float unitsPerCellY)
{
    const float w = static_cast<float>(mapWidth);
    const float margin = static_cast<float>(c);
    const float left = s - margin - unitsPerCellX * w, right = margin - s + unitsPerCellX * w;
    const float bottom = s - margin - unitsPerCellY * w, top = margin - s + unitsPerCellY * w;
    if (p.x < left) p.x += (left - p.x) * 0.5f;
    if (p.x > right) p.x += (right - p.x) * 0.5f;
    if (p.y < bottom) p.y += (bottom - p.y) * 0.5f;
    if (p.y > top) p.y += (top - p.y) * 0.5f;
    return p;
}

void CameraRTS::Update(const CameraFrame& frame)
{
    const bool stepped = zoomStepped;
    zoomStepped = false;
    if (frame.isNameEditing) return;
    const float dt = frame.deltaSeconds;
    target.position += Vec2{frame.horizontal * speed * 8.0f * dt, frame.vertical * speed * 8.0f * dt};
    // The size keeps gliding toward the zoom asked for, also in frames without a pinch, so
    // a single wheel notch arrives; one step a frame at most.
    if (!stepped) StepZoom(dt);
    target.position = ApplySoftBounds(target.position, camera.OrthographicSize(), cameraOrthoValue, frame.mapWidth,
                                      boundUnitsPerCellX, boundUnitsPerCellY);
}

SmoothFollow2D::SmoothFollow2D(Camera& camera_, Transform& target_) : camera(camera_), target(target_) {}

void SmoothFollow2D::Update(const CameraFrame& frame)
{
    const bool following = frame.isFollowCamera && frame.hasSelectedPlayerGroup;
    const Vec2 goal = following ? frame.selectedGroupPosition : target.position;
    camera.SetPosition(SmoothDamp(camera.Position(), goal, velocity, smoothTime, frame.deltaSeconds));
    if (following) target.position = frame.selectedGroupPosition;
}

Vec2 CameraSlowFollowerPosition(Vec2 cameraPosition)
{
    return {cameraPosition.x / 1.1f + 265.0f, cameraPosition.y / 1.1f + 147.0f};
}
