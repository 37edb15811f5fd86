// Pieces in play that knock and sing: the play world's pieces with the collision listener,
// motion values and collision audio the scene gives them, and recording stand-ins of the
// sound effects and the note player installed in the world's context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CollisionAudio.h"
#include "audio/CollisionListener.h"
#include "core/facades/INotePlayer.h"
#include "core/facades/ISoundEffects.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Piece.h"
#include "core/state/State.h"
#include "engine/physics/Collision.h"
#include "input/MotionValues.h"
#include "play/PieceCollection.h"
#include "tests/play/PlayWorld.h"

namespace piecesounds {

struct Knock {
    engine::Vector3 position;
    float volume;
    float time;  // unscaled
};

struct RecordedEffects : ISoundEffects {
    engine::World& world;
    std::vector<Knock> knocks;
    explicit RecordedEffects(engine::World& w) : world(w) {}
    void PlaySnapOnGridTap(const engine::Vector3&) override {}
    void PlayGrabPiece(const engine::Vector3&) override {}
    void PlayGridPop(const engine::Vector3&) override {}
    void PlayHoverTap(const engine::Vector3&) override {}
    void PlayClickTap(const engine::Vector3&) override {}
    void Play(AudioClipName, const EffectOptions&) override {}
    void PlayCollision(const engine::Vector3& p, float volume) override {
        knocks.push_back({p, volume, world.clock().unscaledTime()});
    }
};

struct Struck {
    std::string key;
    Instrument instrument;
    float time;  // scaled
};

struct RecordedNotes : INotePlayer {
    engine::World& world;
    std::vector<Struck> notes;
    explicit RecordedNotes(engine::World& w) : world(w) {}
    void PlayNote(std::string_view key, const PlayNoteOptions& options) override {
        notes.push_back({std::string(key), options.instrument, world.clock().time()});
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Struck& s : notes) out.push_back(s.key);
        return out;
    }
};

// Lets a test hand in contacts as the physics would.
struct Listener : CollisionListener {
    using CollisionListener::onCollisionEnter;
};

struct PieceSounds : PlayWorld {
    State& state = world.services().get<State>();
    PieceCollection* pieces;
    std::vector<std::unique_ptr<Tessorin::Piece>> models;
    RecordedEffects effects{world};
    RecordedNotes notes{world};

    PieceSounds() {
        pieces = &world.createObject("PieceCollection").addComponent<PieceCollection>();
        pieces->_grid = grid;
        pieces->_worldPiecesParent = &world.createObject("Loose").transform();
        pieces->_gridPiecesParent = grid->piecesParent;
        pieces->Setup(&state);
        ISoundEffects::Install(world, &effects);
        INotePlayer::Install(world, &notes);
    }
    ~PieceSounds() {
        ISoundEffects::Install(world, nullptr);
        INotePlayer::Install(world, nullptr);
    }

    // A level of one-cube pieces with these notes ("" for none), made the active level.
    std::shared_ptr<Tessorin::Level> openLevel(const std::vector<std::string>& pieceNotes, Mode mode = Mode::puzzle) {
        auto level = std::make_shared<Tessorin::Level>();
        for (const std::string& n : pieceNotes) {
            auto piece = std::make_shared<Tessorin::Piece>();
            piece->localRot = engine::kIdentity;
            piece->note = Note(n, false);
            level->pieces.Add(piece);
        }
        state.gameState.setMode(mode);
        state.activeLevel.setLevel(level);
        return level;
    }

    // A one-cube piece in play with the scene's sound components (the pool's objects are
    // reused, so they are added once), well clear of the one before.
    PieceView* add(Tessorin::Piece& piece) {
        piece.localPos = {0, 0, 5.f * static_cast<float>(pieces->Count())};
        PieceView* view = pieces->CreatePiece(piece, false, false);
        view->AddSegment(engine::Vector3(0), {0, 0, 0}, false);
        engine::SceneObject& o = view->object();
        if (!o.getComponent<CollisionAudio>()) {
            o.addComponent<Tessorin::MotionValues>();
            o.addComponent<Listener>();
            o.addComponent<CollisionAudio>();
        }
        return view;
    }
    PieceView* add(std::string id) {
        models.push_back(std::make_unique<Tessorin::Piece>());
        models.back()->id = std::move(id);
        models.back()->localRot = engine::kIdentity;
        return add(*models.back());
    }
    static Listener& listener(PieceView* piece) { return *piece->object().getComponent<Listener>(); }

    // Runs `frames` frames of 1/100 s with the pieces' bodies held at these velocities, so
    // their motion values read the speeds.
    void move(const std::vector<std::pair<PieceView*, engine::Vector3>>& moving, int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            for (const auto& [piece, v] : moving) piece->rigidBody->setVelocity(v);
            world.step(0.01f);
        }
    }
};

// A contact with `other`'s body at `point`, or with no point.
inline engine::Collision contactWith(PieceView* other, engine::Vector3 point = engine::Vector3(0), int points = 1) {
    engine::Collision c;
    c.rigidbody = other ? other->rigidBody.get() : nullptr;
    c.contactCount = points;
    c.contacts[0].point = point;
    return c;
}

}  // namespace piecesounds
