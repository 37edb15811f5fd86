// Base of the components that draw something (mesh, line, sprite and skinned-mesh renderers):
// the materials, one per sub-mesh, and an optional property block. While live it is
// listed with the world's Graphics, which asks it each frame for the mesh, the matrix
// and (skinned) the bone matrices to hand the back end.
// Shared versus own materials: `sharedMaterial()` is the material as assigned, the same
// object every renderer using it sees; `material()` gives this renderer its own copy the
// first time it is asked (later calls return that same copy) and puts it in place, so
// changing it changes only this renderer. Assigning a shared material drops the copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    // The first material, or null.
    const MaterialPtr& sharedMaterial() const;
    void setSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& sharedMaterials() const { return _materials; }
    void setSharedMaterials(std::vector<MaterialPtr> materials);

    // This renderer's own copy of the first material (made on first use); null when
    // there is no material at all.
    Material* material();
    // Own copies of every material.
    const std::vector<MaterialPtr>& materials();
    bool hasOwnMaterial(std::size_t index = 0) const { return index < _own.size() && _own[index]; }

    // The renderer keeps a copy; an empty block removes the overrides.
    void setPropertyBlock(const MaterialPropertyBlock& block) { _block = block, ++_blockVersion; }
    // Copies the renderer's block into `out` (empty when none was set).
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    bool hasPropertyBlock() const { return !_block.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }
    // Changes with every setPropertyBlock; never 0.
    std::uint64_t propertyBlockVersion() const { return _blockVersion; }

    // Box around what this renderer draws, in world space.
    virtual Bounds bounds() const = 0;

    // Whether shadows of other objects fall on what this renderer draws.
    bool receiveShadows() const { return _receiveShadows; }
    void setReceiveShadows(bool value) { _receiveShadows = value; }

    // What Graphics draws this frame: the mesh (null or empty: nothing), its matrix and,
    // for skinned meshes, one matrix per bone.
    virtual const Mesh* meshToDraw() = 0;
    virtual Matrix4x4 matrixToDraw() const;
    virtual std::span<const Matrix4x4> skinToDraw() { return {}; }
    // The values drawn over the materials: the property block, or null when it is empty.
    virtual const ShaderProperties* blockToDraw() { return hasPropertyBlock() ? &_block.properties() : nullptr; }
    // Lines aligned to the view: the back end widens the mesh toward each camera.
    virtual bool cameraFacingToDraw() const { return false; }

protected:
    void engineEnabled() override;
    void engineDisabled() override;

private:
    friend class Graphics;
    std::size_t _graphicsSlot = 0;  // index in Graphics' live list while live

    bool _receiveShadows = true;
    std::vector<MaterialPtr> _materials;
    std::vector<bool> _own;  // per slot: the material is this renderer's copy
    MaterialPropertyBlock _block;
    std::uint64_t _blockVersion = 1;
};

}  // namespace engine
