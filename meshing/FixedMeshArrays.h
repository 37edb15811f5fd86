// The vertex, normal and index arrays of a prototype mesh generator: fixed lengths, filled
// as a prefix from the start of each build, the rest left as it was (zero at first). A
// write past an end writes nothing and marks the build as overflowed, so a generator ends
// its build with a failure instead of a write out of bounds. Allocates only when made.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

class FixedMeshArrays {
public:
    FixedMeshArrays(int vertLimit, int triLimit)
        : verts(static_cast<std::size_t>(vertLimit), engine::Vector3(0)),
          norms(static_cast<std::size_t>(vertLimit), engine::Vector3(0)),
          tris(static_cast<std::size_t>(triLimit), 0) {}

    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> norms;
    std::vector<int> tris;
    int vIndex = 0;  // next free vertex
    int tIndex = 0;  // next free index

    int vertLimit() const { return static_cast<int>(verts.size()); }
    int triLimit() const { return static_cast<int>(tris.size()); }
    bool overflowed() const { return _overflow; }

    // Starts a build at the front; the arrays keep their contents.
    void rewind() {
        vIndex = tIndex = 0;
        _overflow = false;
    }
    // Whether `vertices` more vertices and `indices` more indices fit; marks the build as
    // overflowed when not.
    bool room(int vertices, int indices) {
        if (vIndex + vertices > vertLimit() || tIndex + indices > triLimit()) _overflow = true;
        return !_overflow;
    }
    // Appends a vertex and returns its index, or -1 past the end.
    int vertex(engine::Vector3 position, engine::Vector3 normal = engine::Vector3(0)) {
        if (vIndex >= vertLimit()) {
            _overflow = true;
            return -1;
        }
        verts[static_cast<std::size_t>(vIndex)] = position;
        norms[static_cast<std::size_t>(vIndex)] = normal;
        return vIndex++;
    }
    void index(int vert) {
        if (tIndex >= triLimit() || vert < 0) {
            _overflow = true;
            return;
        }
        tris[static_cast<std::size_t>(tIndex++)] = vert;
    }
    void triangle(int a, int b, int c) {
        index(a);
        index(b);
        index(c);
    }
    // Logs why a build stopped ("[owner] ...") and returns false for the caller to pass on.
    bool fail(const std::string& owner, int segments) const {
        engine::log::error("[" + owner + "] Mesh does not fit: " + std::to_string(vertLimit()) + " vertices and " +
                           std::to_string(triLimit()) + " indices hold no more (" + std::to_string(segments) +
                           " segments)");
        return false;
    }
    // Hands the whole arrays, spare tails included, to a mesh; without normals the mesh
    // computes them from the triangles.
    void handTo(engine::Mesh& mesh, bool withNormals) const {
        mesh.clear();
        mesh.setVertices(verts);
        if (withNormals) mesh.setNormals(norms);
        mesh.setTriangles(tris);
        if (!withNormals) mesh.recalculateNormals();
    }

private:
    bool _overflow = false;
};
