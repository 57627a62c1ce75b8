#pragma once

class PanGesture;

// Decides whether a recogniser may start. Implemented by QObjects, so a holder can tell when one has gone.
class GestureRecognizerDelegate
{
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(PanGesture *gesture) = 0;
};
