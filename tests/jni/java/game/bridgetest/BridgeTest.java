package bridgetest;

import com.vexmorrow.TumbleberryGala.AndroidNDKHelper;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

// The game's platform bridge in a real Java VM: what the library sends arrives at
// AndroidNDKHelper.RecieveCppMessage as the exact texts, and envelopes given to
// CPPNativeCallHandler reach the callbacks a scene registered, or report the banner height.
public final class BridgeTest {
  private static final List<String> failures = new ArrayList<>();

  private BridgeTest() {}

  // Sends the sample messages of the game through SendMessageWithParams.
  private static native void sendSamples();

  // Starts the engine on the stepped clock with a scene whose node listens to "returnFromAD".
  private static native void listen(String writableFolder);

  // Runs two frames and returns what the listener got, one "key=value" per member.
  private static native String step();

  private static native int storedBannerHeight();

  public static void main(String[] args) throws Exception {
    AndroidNDKHelper.takeMessages();
    sendSamples();
    expect(
        "outgoing",
        List.of(
            "{\"calling_method_name\":\"hideAd\"}",
            "{\"calling_method_name\":\"loadAdMobBanner\",\"calling_method_params\":{\"bundleid\":\"loadADMob\"}}",
            "{\"calling_method_name\":\"savePhoto\",\"calling_method_params\":{\"text\":\"cr\\u00E8me \\uD83C\\uDF82\"}}"),
        AndroidNDKHelper.takeMessages());

    listen(Files.createTempDirectory("bridge-test").toString() + "/");
    AndroidNDKHelper.CPPNativeCallHandler(
        "{\"calling_method_name\":\"returnFromAD\",\"calling_method_params\":"
            + "{\"i\":7,\"r\":2.5,\"t\":true,\"f\":false,\"s\":\"g\u00e2teau\"}}");
    expect("dispatched", "i=7;r=2.5;t=1;f=0;s=g\u00e2teau;", step());

    AndroidNDKHelper.CPPNativeCallHandler(
        "{\"calling_method_name\":\"returnFromAD\",\"calling_method_params\":{\"bundleid\":\"100\"}}");
    expect("banner report", List.of("{\"calling_method_name\":\"hideAd\"}"),
        AndroidNDKHelper.takeMessages());
    expect("banner height", 100, storedBannerHeight());
    expect("no callback for a report", "", step());

    AndroidNDKHelper.CPPNativeCallHandler("{\"calling_method_name\":");
    AndroidNDKHelper.CPPNativeCallHandler("{\"calling_method_name\":\"unknown\"}");
    expect("ignored", "", step());

    if (!failures.isEmpty()) {
      for (String failure : failures) System.err.println("bridge: FAILED: " + failure);
      System.exit(1);
    }
    System.out.println("bridge: every message matched");
  }

  private static void expect(String what, Object expected, Object actual) {
    if (!expected.equals(actual)) {
      failures.add(what + ": expected " + expected + ", got " + actual);
    }
  }
}
