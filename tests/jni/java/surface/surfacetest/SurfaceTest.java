package surfacetest;

import com.vexmorrow.TumbleberryGala.AndroidNDKHelper;
import engine.android.EngineSurface;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

// The game driven as Android drives it: the library loaded, launched through the engine's
// surface glue on a 1080 x 1920 surface, frames stepped on the stepped clock, touches and keys
// in device terms. A scene with the game's ads holds a conversation with the platform side:
// the texts it receives, the settings the game stores and the scale it gives the scene.
public final class SurfaceTest {
  private static final int kFramesPerSecond = 30;
  private static final int kKeyBack = 4;
  private static final int kKeyDelete = 67;
  private static final int kKeyVolumeUp = 24;
  private static final String kBundle = ",\"calling_method_params\":{\"bundleid\":\"loadADMob\"}";

  private static final List<String> failures = new ArrayList<>();
  private static int frames;

  private SurfaceTest() {}

  // Where the game keeps its store, and the game data the application ships.
  private static native void prepare(String writableFolder, String dataFolder);

  // Replaces the running scene with one that requests a banner and an interstitial.
  private static native boolean openAdvertisedScene();

  // "scaleY=…;anchor=x,y;overlay=0|1;menu=0|1" of that scene.
  private static native String sceneState();

  // The touches (design points) and keys the scene heard since the last call.
  private static native String heard();

  // "adData=…;scaleY=0|1;isOnLoading=0|1".
  private static native String stored();

  private static native double gameTime();

  public static void main(String[] args) throws Exception {
    System.loadLibrary("surface_test");
    prepare(Files.createTempDirectory("surface-test").toString() + "/", args[0]);
    AndroidNDKHelper.setBannerHeight(96);
    EngineSurface.setSteppedClock(true);
    expect("launch", true, EngineSurface.init(1080, 1920));
    expect("frame interval", 1.0 / kFramesPerSecond, EngineSurface.frameInterval());
    expect("scene", true, openAdvertisedScene());

    conversation();
    touchesAndKeys();
    pauseAndResume();

    if (!failures.isEmpty()) {
      for (String failure : failures) System.err.println("surface: FAILED: " + failure);
      System.exit(1);
    }
    System.out.println("surface: the game answered as on a device");
  }

  private static void conversation() {
    expect(
        "on creation",
        List.of(
            message("loadAdMobBanner", kBundle),
            message("hideAd", ""),
            message("requestAdMobInterstitial", kBundle)),
        AndroidNDKHelper.takeMessages());

    stepTo(0.1);
    expect("banner report", List.of(message("hideAd", "")), AndroidNDKHelper.takeMessages());
    expect("stored after the report", "adData=96;scaleY=1;isOnLoading=1", stored());
    expect("under the overlay", "scaleY=1;anchor=0.5,0.5;overlay=1;menu=0", sceneState());

    stepTo(1.9);
    expect("before the show request", List.of(), AndroidNDKHelper.takeMessages());
    stepTo(2.1);
    expect(
        "show request",
        List.of(message("loadAdMobInterstitial", kBundle)),
        AndroidNDKHelper.takeMessages());

    stepTo(3.0);
    expect("interstitial shown", true, AndroidNDKHelper.closeInterstitial());
    stepTo(3.1);
    expect("after the close", List.of(message("showAd", "")), AndroidNDKHelper.takeMessages());
    expect("fitted under the banner", "scaleY=0.95;anchor=0,0;overlay=0;menu=1", sceneState());
    expect("stored after the close", "adData=96;scaleY=1;isOnLoading=0", stored());

    stepTo(7.0);
    expect("no timed close", List.of(), AndroidNDKHelper.takeMessages());
  }

  private static void touchesAndKeys() throws InterruptedException {
    heard();
    EngineSurface.touchBegan(0, 540, 960);
    EngineSurface.touchesMoved(new int[] {0, 3}, new float[] {108, 5}, new float[] {192, 5});
    EngineSurface.touchEnded(0, 108, 192);
    expect("touch", "began 320,480;moved 64,864;ended 64,864;", heard());

    // Arrays the platform got wrong: missing ones are dropped, unequal ones cut to the shortest.
    EngineSurface.touchBegan(0, 540, 960);
    EngineSurface.touchesMoved(null, new float[] {1}, new float[] {1});
    EngineSurface.touchesMoved(new int[0], new float[0], new float[0]);
    EngineSurface.touchesMoved(new int[] {0, 1}, new float[] {108}, new float[] {192, 5});
    EngineSurface.touchesCancelled(new int[] {0}, new float[] {108, 1}, new float[] {192});
    expect("uneven arrays", "began 320,480;moved 64,864;cancelled 64,864;", heard());

    expect("back down", true, EngineSurface.keyDown(kKeyBack, 0));
    expect("back held", true, EngineSurface.keyDown(kKeyBack, 1));
    expect("back up", true, EngineSurface.keyUp(kKeyBack));
    expect("stray back up", true, EngineSurface.keyUp(kKeyBack));
    expect("delete down", true, EngineSurface.keyDown(kKeyDelete, 0));
    expect("delete up", true, EngineSurface.keyUp(kKeyDelete));
    expect("volume", false, EngineSurface.keyDown(kKeyVolumeUp, 0));
    expect("keys", "pressed 6;released 6;pressed 7;released 7;", heard());

    // The UI thread: it may ask which keys are the game's, but its touches do not count.
    boolean[] taken = new boolean[2];
    Thread ui =
        new Thread(
            () -> {
              taken[0] = EngineSurface.takesKey(kKeyBack);
              taken[1] = EngineSurface.takesKey(kKeyVolumeUp);
              EngineSurface.touchBegan(2, 540, 960);
            });
    ui.start();
    ui.join();
    expect("back is the game's", true, taken[0]);
    expect("volume is the platform's", false, taken[1]);
    expect("touch from the UI thread", "", heard());
  }

  private static void pauseAndResume() {
    EngineSurface.touchBegan(1, 540, 480);
    EngineSurface.pause();
    expect("touch on pause", "began 320,720;cancelled 320,720;", heard());
    double paused = gameTime();
    step(5);
    expect("no game time in the background", paused, gameTime());
    EngineSurface.resume();
    expect("surface recreated", true, EngineSurface.init(1080, 1920));
    step(1);
    expect("game time after resuming", paused + 1.0 / kFramesPerSecond, gameTime());
  }

  // Runs whole frames until this many seconds have passed since the scene opened.
  private static void stepTo(double seconds) {
    step((int) Math.round(seconds * kFramesPerSecond) - frames);
  }

  // Android runs the platform's queued work on the GL thread before each frame.
  private static void step(int count) {
    for (int i = 0; i < count; ++i) {
      AndroidNDKHelper.deliverAnswers();
      if (!EngineSurface.frame()) failures.add("frame " + frames + ": the game ended");
      ++frames;
    }
  }

  private static String message(String name, String params) {
    return "{\"calling_method_name\":\"" + name + "\"" + params + "}";
  }

  private static void expect(String what, Object expected, Object actual) {
    if (!expected.equals(actual)) {
      failures.add(what + ": expected " + expected + ", got " + actual);
    }
  }
}
