package engine.android;

// The engine's native side as the platform's drawing surface drives it. The library that
// holds the engine must be loaded first, and every method but takesKey must be called on the
// thread that runs the game loop, the one that last called init: on Android the GL thread,
// so touches and keys from the UI thread are queued there (GLSurfaceView.queueEvent). Calls
// from another thread are logged and ignored.
public final class EngineSurface {
  private EngineSurface() {}

  // The surface exists or has a new size, in pixels. The first call creates and launches the
  // game; false when it could not.
  public static native boolean init(int width, int height);

  // One frame; false once the game has ended its main loop (the activity then finishes).
  public static native boolean frame();

  // Each frame advances exactly the frame interval, whatever the wall clock says.
  public static native void setSteppedClock(boolean stepped);

  // Seconds between frames the game asks for, to pace the calls to frame().
  public static native double frameInterval();

  // Touches in surface pixels, origin at the top left, with Android's pointer ids.
  public static native void touchBegan(int id, float x, float y);

  public static native void touchesMoved(int[] ids, float[] xs, float[] ys);

  public static native void touchEnded(int id, float x, float y);

  public static native void touchesCancelled(int[] ids, float[] xs, float[] ys);

  // android.view.KeyEvent codes; true when the game takes the key (the back key included),
  // so the activity must not act on it as well.
  public static native boolean keyDown(int keyCode, int repeatCount);

  public static native boolean keyUp(int keyCode);

  // Whether the game has a use for the key, safe on any thread: onKeyDown and onKeyUp answer
  // it at once on the UI thread and queue keyDown or keyUp for the GL thread.
  public static native boolean takesKey(int keyCode);

  // The activity's onPause and onResume.
  public static native void pause();

  public static native void resume();
}
