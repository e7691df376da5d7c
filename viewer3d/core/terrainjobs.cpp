/*
 * Drops the alive token, then waits for the pool's running work.
 */
#include "viewer3d/core/terrainjobs.h"

namespace kvp::viewer3d {

TerrainJobs::~TerrainJobs() {
    m_alive.reset();
    m_pool.waitForDone();
}

void TerrainJobs::waitForWork() {
    m_pool.waitForDone();
}

} // namespace kvp::viewer3d
