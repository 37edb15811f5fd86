// One piece in play: the component on a pooled piece object that owns its segment objects
// (one PieceSegment per cube), its rigid body and grab action, and turns a grab into a lift
// off the grid and a release into a snap onto the grid or a return to free flight. A
// release is accepted when its anchor segment lies strictly closer than one cell edge to
// its closest cell, no segment that lands on a cell finds it occupied and, while another
// placed piece overhangs the grid, no segment overlaps one of its segments; the piece then
// occupies its cells one after another. Pickup and release allocate nothing once warm
// (analytics properties are built only while a tracker listens).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/KeyedList.h"
#include "core/framework/StateBehaviour.h"
#include "core/puzzle/Neighbors.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "interaction/InteractionData.h"
#include "play/PieceFunctions.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Rigidbody;
class Transform;
class Mesh;
}  // namespace engine
namespace Tessorin {
class Piece;
class CursorInteractions;
}  // namespace Tessorin
class GrabAction;
class Grid;
class PieceCollection;
class PieceEdgeDrawer;
class PieceSegment;

class PieceView : public StateBehaviour {
public:
    static constexpr float ColliderSmall = 0.6f, ColliderNormal = 1.0f, ColliderBig = 1.2f;
    static constexpr float CheckPlacementDelay = 1.5f;

    // Template values.
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Transform> segmentParent;
    std::uint32_t pieceLayer = ~0u;
    engine::MaterialPtr _edgeColorSolid, _edgeColorProximity;
    engine::Ref<GrabAction> _grabAction;
    engine::Ref<Tessorin::CursorInteractions> _cursorInteractions;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<PieceEdgeDrawer> _segmentEdgeDrawer;

    engine::Event<PieceSegment*> OnAdded;
    engine::Event<PieceSegment*> OnRemoved;  // before the segment leaves the map
    engine::Event<const std::string&> OnRemovedAllSegments;
    engine::Event<bool> OnGridChanged;
    engine::Event<> OnPropertiesChanged;

    std::string id;
    KeyedList<PieceSegment*> segments;
    engine::ConnectionSet collectionLinks;  // the collection's two relays while it holds the view

    bool onGrid() const { return _onGrid; }
    void setOnGrid(bool value);  // fires OnGridChanged, then OnPropertiesChanged, only on a change
    const engine::Color& color() const { return _color; }
    void setColor(const engine::Color& value);  // these three fire OnPropertiesChanged on every call
    const std::string& matName() const { return _matName; }
    void setMatName(const std::string& value);
    bool bevelled() const { return _bevelled; }
    void setBevelled(bool value);
    bool hasMaterial() const { return !_matName.empty(); }
    bool hasMesh() const { return (_mesh && _bevelled) || hasMaterial(); }
    bool wasEdited() const { return _wasEdited; }
    bool touched() const { return _touched; }
    bool grabbed() const { return _grabbed; }
    float colliderSize() const { return _colliderSize; }

    void Setup(Tessorin::Piece& piece, Grid* grid, engine::Transform* originalParent, PieceCollection* pieceCollection,
               bool spawnEdges);
    void InitOnGrid(const engine::Vector3& pos, const engine::Quaternion& rot);
    PieceSegment* AddSegment(const engine::Vector3& pos, const engine::Vector3Int& coords, bool onGridCell);
    void RemoveSegmentAtPos(const engine::Vector3& pos);
    bool HasSegmentAtPos(const engine::Vector3& pos) const { return GetSegmentAtPos(pos) != nullptr; }
    PieceSegment* GetSegmentAtPos(const engine::Vector3& pos) const;
    PieceSegment* GetSegmentAtWorldPos(const engine::Vector3& pos) const;
    void MarkEdited() { _wasEdited = true; }
    void Select();
    void ForceRelease();
    bool IsHeld() const;
    void PositionPiece(const engine::Vector3& pos);
    void CorrectCenter();
    void AddRandomRotation();
    void Clear();
    void OccupyGridCells();
    void ClearGridCells();
    bool FullyOnGrid() const;
    engine::Bounds GetBounds() const;
    engine::Vector3 GetCenter() const;
    engine::Vector3 GetMin() const;
    engine::Vector3 GetGridOffset() const;
    void SetCollidersSmall() { SetAllColliders(ColliderSmall); }
    void SetCollidersNormal() { SetAllColliders(ColliderNormal); }
    void SetCollidersBig() { SetAllColliders(ColliderBig); }
    void SetAllColliders(float size);
    void SetAllGrabColliders(bool enabled);
    void UpdateAllClosestGridCells();
    Neighbors<PieceSegment> GetNeighbourSegments(const engine::Vector3& localPos) const;
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    void HandleTouch(const Tessorin::InteractionData& data);
    void HandleUnTouch(const Tessorin::InteractionData& data);
    void HandlePickup(const Tessorin::InteractionData& data);
    void HandleRelease(const Tessorin::InteractionData& data);
    void PositionOnFrame(PieceSegment& element);
    bool TryAssignPieceSegmentsToGrid();
    bool NoSegmentsIntersectingOutsideGrid();

    // Look and alerts.
    void DrawMesh(Tessorin::Piece& piece);
    void SetMaterial(const std::string& matName);
    void SetMeshEmission(const engine::Color& color);
    // The piece colour, onto every segment, each shown.
    void SetColor(const engine::Color& color);
    void Flash(float duration);
    void SetEdgeThickness(float thickness);
    void SetEdgeMaterial(bool solid);
    void CheckUnplacedPieceSegments();
    void StopAlerts();
    PieceSegment* GetMinSegment() const;
    // The note the misplaced-segment alert plays; "F5" unless a main-campaign level in
    // puzzle mode names one.
    std::string AlertNote();
    bool alerting() const { return _pinging; }

protected:
    void onFrame() override;

private:
    void LetLoose(bool restorePose, const engine::Vector3& position, const engine::Quaternion& rotation);
    void PingStep();
    void SendPieceEvent(const char* name, bool placed);

    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<Grid> _grid;
    engine::Ref<engine::Transform> _originalParent;
    std::optional<PieceFunctions> _functions;
    PieceCollection* _pieceCollection = nullptr;
    bool _onGrid = false;
    engine::Color _color{1, 1, 1, 1};
    std::string _matName;
    bool _bevelled = false;
    bool _wasEdited = false;
    bool _touched = false;
    bool _grabbed = false;
    float _colliderSize = ColliderBig;
    bool _grabCollidersOn = true;
    engine::MaterialPropertyBlock _propBlock;
    engine::InvokeHandle _placementCheck;
    engine::ConnectionSet _subscriptions;
    // The alert's note loop.
    bool _pinging = false;
    bool _pingStarted = false;
    std::string _pingNote;
    float _previousPhase = 0;
};
