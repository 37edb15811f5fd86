// How the open puzzle's grid is drawn: edge width, dot size, face offset, whether the
// outline stays when solved, and the puzzle's angle. Setters fire only on a change
// (exact comparison). Held by ActiveLevel for the whole run.
#pragma once

#include "core/base/Globals.h"
#include "engine/core/Event.h"

class GridStyle {
public:
    engine::Event<> OnEdgeWidthChanged;
    engine::Event<> OnDotSizeChanged;
    engine::Event<> OnFaceOffsetChanged;
    engine::Event<> OnShowGridOnSolvedChanged;
    engine::Event<> OnAngleChanged;

    float edgeWidth() const { return _edgeWidth; }
    float dotSize() const { return _dotSize; }
    float faceOffset() const { return _faceOffset; }
    bool showGridOnSolved() const { return _showGridOnSolved; }
    float angle() const { return _angle; }

    void setEdgeWidth(float value) { set(_edgeWidth, value, OnEdgeWidthChanged); }
    void setDotSize(float value) { set(_dotSize, value, OnDotSizeChanged); }
    void setFaceOffset(float value) { set(_faceOffset, value, OnFaceOffsetChanged); }
    void setShowGridOnSolved(bool value) { set(_showGridOnSolved, value, OnShowGridOnSolvedChanged); }
    void setAngle(float value) { set(_angle, value, OnAngleChanged); }

private:
    template <class T>
    static void set(T& field, T value, engine::Event<>& changed) {
        if (field == value) return;
        field = value;
        changed.fire();
    }

    float _edgeWidth = Globals::EdgeWidth;
    float _dotSize = Globals::DotSize;
    float _faceOffset = Globals::FaceOffset;
    bool _showGridOnSolved = true;
    float _angle = 0.0f;
};
