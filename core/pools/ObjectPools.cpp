/*
 * Claims the shared instance, hands the shadow choice to both segment pools, then fills the pools
 * one at a time in a routine that ends by finishing the loader.
 */
#include "core/pools/ObjectPools.h"

#include "core/headset/VrUtils.h"

void ObjectPools::Setup() {
    engine::WorldInstance<ObjectPools>::claim(*this);
    loader = std::make_unique<Loader>();
    const bool shadows = SegmentsReceiveShadows(VrUtils::IsMobileHmd(), VrUtils::GetHmd() == HMD::quest);
    // Set before the filling routine starts, so the templates already carry the choice when
    // filling begins.
    if (GameObjectPool* p = Segments.get()) p->SetTemplateReceiveShadows(shadows);
    if (GameObjectPool* p = SegmentsTextured.get()) p->SetTemplateReceiveShadows(shadows);
    startRoutine(PopulatePools());
}

engine::Routine ObjectPools::PopulatePools() {
    const Ref<PoolBase> order[] = {Cells,          Dots,         Lines,      Faces,
                                   Pieces,         Segments,     SegmentsTextured,
                                   SegmentEdges,   MiniUnsolvedCubes, MiniSolvedCubes,
                                   MiniCubesTextured, PieceVruiViewPool};
    // An unwired pool is skipped; the others are awaited in list order.
    for (const Ref<PoolBase>& pool : order)
        if (PoolBase* p = pool.get()) co_await p->Setup();
    if (loader) loader->FinishLoading();
}

void ObjectPools::onDestroyed() {
    engine::WorldInstance<ObjectPools>::release(*this);
}
