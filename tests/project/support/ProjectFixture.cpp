#include "ProjectFixture.h"

ProjectTest::ProjectTest() : m_pNeighbours(new RecordingNeighbours()), m_build(m_manager)
{
    m_manager.SetNeighbours(std::unique_ptr<ProjectNeighbours>(m_pNeighbours));
    m_manager.Init(RecordingProjectCallback::Callback, &m_callback);
}
