#include "engine/services/JniVm.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/services/JniStaticMethod.h"
#include "engine/services/JniText.h"

namespace engine {
namespace {

// The desktop runner and these tests run without a Java VM: the JNI support says so and
// every call falls back safely. The real VM is exercised by the jni.round_trip test.
TEST(JniVmTest, WithoutAJavaVmNothingIsAttachedOrFound) {
  EXPECT_FALSE(JniVm::isAvailable());
  EXPECT_EQ(JniVm::vm(), nullptr);
  EXPECT_EQ(JniVm::currentEnv(), nullptr);

  LogRecorder log;
  const JniStaticMethod method =
      JniStaticMethod::find("com/example/Bridge", "RecieveCppMessage", "(Ljava/lang/String;)V");
  EXPECT_FALSE(method.found);
  EXPECT_EQ(method.env, nullptr);
  EXPECT_EQ(method.method, nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].tag, "jni");
  EXPECT_TRUE(log.contains("no Java VM to call com/example/Bridge.RecieveCppMessage"));
}

TEST(JniVmTest, TextConversionsWithoutAnEnvironmentGiveEmptyResults) {
  EXPECT_FALSE(utf8ToJstring(nullptr, "text"));
  EXPECT_EQ(jstringToUtf8(nullptr, nullptr), "");
}

}  // namespace
}  // namespace engine
