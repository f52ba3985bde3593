<frame className="p-4 foo bg-nope-500 foo" />;
<frame className={"foo"} />;
<a:b className="p-4" />;
<uilistlayout className={x} />;
