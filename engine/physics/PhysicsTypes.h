// Settings of rigid bodies and queries: how forces apply, how bodies are integrated and
// checked for collisions, whether queries see triggers. Plain enumerations.
#pragma once


namespace engine {

// How a force given to AddForce or AddTorque is read.
enum class ForceMode {
    Force,           // mass-dependent, over the next step (N)
    Acceleration,    // mass-independent, over the next step (m/s²)
    Impulse,         // mass-dependent, at once (N·s)
    VelocityChange,  // mass-independent, at once (m/s)
};

// Discrete is the cheapest: fast thin bodies may pass through each other. The continuous
// modes add a swept-sphere test per step for bodies moving more than half their size.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Interpolate shows a dynamic body between its last two physics poses in frames that fall
// between fixed steps (the transform lags the body by up to one step); None writes each
// step's pose as it is.
enum class RigidbodyInterpolation { None, Interpolate };

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
