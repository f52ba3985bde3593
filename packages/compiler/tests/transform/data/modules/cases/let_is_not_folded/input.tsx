let dark = false;
<frame className={dark ? "bg-black" : "bg-white"} />;
