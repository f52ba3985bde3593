<frame className="foo" />;
