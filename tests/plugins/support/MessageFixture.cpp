/*
 * Builds request texts, hands them to the plug-ins manager as if a plug-in had sent them, and
 * turns the answers back into JSON. Ask is Answer followed by ParseJsonText, and a plug-in has to
 * be installed first where the request depends on its id. Failures on the way are reported as test
 * expectations, so the helpers still return a value.
 */
#include "MessageFixture.h"

#include "PluginsRecords.h"

#include <gtest/gtest.h>
#include <json/reader.h>

Json::Value ParseJsonText(const std::string& sText)
{
    Json::Value root;
    if (sText.empty())
        return root;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_TRUE(Json::Reader().parse(sText, root)) << sText;
#pragma GCC diagnostic pop
    return root;
}

std::string MessageTest::Request(const std::string& sCommand, const std::string& sParameters, bool bSynchronous)
{
    // The command is put in without escaping, so it must not hold quotes or backslashes.
    std::string sText = "{\"api_version\": 1, \"command\": \"" + sCommand + "\", \"synchronous\": " +
                        (bSynchronous ? "true" : "false");
    if (!sParameters.empty())
        sText += ", \"parameters\": " + sParameters;
    return sText + "}";
}

int MessageTest::InstallPlugin(const std::string& sName, const std::string& sManifest)
{
    int iID = -1;
    EXPECT_TRUE(m_manager.AddPluginInCore(WritePluginFolder(m_sUser, sName, sManifest), iID)) << sName;
    return iID;
}

int MessageTest::InstallPlugin(const std::string& sName)
{
    return InstallPlugin(sName, ManifestText());
}

std::string MessageTest::Answer(const std::string& sRequest, int iPluginID)
{
    // A marker that is not JSON: if the manager leaves the answer alone, that differs from an
    // empty answer, and Ask fails to parse it.
    std::string sAnswer = "untouched";
    EXPECT_TRUE(m_manager.GetMessageFromPlugin(iPluginID, sRequest, sAnswer));
    return sAnswer;
}

Json::Value MessageTest::Ask(const std::string& sRequest, int iPluginID)
{
    return ParseJsonText(Answer(sRequest, iPluginID));
}

std::string MessageTest::LastPushed() const
{
    const SPluginMessage* pMessage = m_callback.Last<SPluginMessage>(EPLM_SendMessageToPlugin);
    return pMessage == nullptr ? std::string() : pMessage->sMessage;
}
